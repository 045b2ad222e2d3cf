/*
 * Value types and stateless functions for positions, rotations, colours and simple shapes.
 * Vectors, quaternions and matrices are aliases of GLM types, so GLM's own operators and functions
 * work on them directly. The scalar helpers build on each other: Clamp01 and Repeat end in Clamp,
 * and DeltaAngle starts from Repeat. The inline shape methods do not normalise, so their results
 * depend on the lengths they are given.
 */
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

// Vector and rotation maths of the game's world: x right, y up, z forward,
// Euler angles in degrees applied z, then x, then y.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

namespace Vec3 {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
} // namespace Vec3

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;

// With lo above hi the result is hi, since the upper bound is applied last.
[[nodiscard]] inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
[[nodiscard]] inline int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
[[nodiscard]] inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
[[nodiscard]] inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
[[nodiscard]] inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends would divide by zero, so they give 0. The ends may run downwards: a = 10, b = 0, v =
// 7.5 gives -2.5 / -10 = 0.25.
[[nodiscard]] inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
// Lands exactly on the target once it is within reach: steps of 3 from 0 to 10 give 3, 6, 9, 10. A
// negative maxDelta moves away from the target.
[[nodiscard]] inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Floor, unlike truncation, brings negative input into range too: Repeat(-30, 360) is -30 + 360 =
// 330. The clamp catches rounding that falls just outside. length must be above zero.
[[nodiscard]] inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// The shortest signed turn, in (-180, 180]: from 350 to 10 the raw -340 wraps to 20, and from 10
// to 350 the raw 340 becomes -20. A half turn comes out as +180.
[[nodiscard]] inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
[[nodiscard]] inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
// The tolerance grows with the larger value, 0.001 at 1000, but stays at 0.000008 for magnitudes
// up to 8, so that numbers near zero can still match.
[[nodiscard]] inline bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f * 8);
}
} // namespace Mathf

[[nodiscard]] Vector3 Normalized(const Vector3& v);                // zero stays zero
[[nodiscard]] float Magnitude(const Vector3& v);
[[nodiscard]] float Distance(const Vector3& a, const Vector3& b);
[[nodiscard]] Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  // t clamped
[[nodiscard]] Vector3 Slerp(const Vector3& a, const Vector3& b, float t); // angle and magnitude
[[nodiscard]] Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
[[nodiscard]] Vector3 ClampMagnitude(const Vector3& v, float maxLength);
[[nodiscard]] Vector3 Project(const Vector3& v, const Vector3& onNormal);
[[nodiscard]] Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
[[nodiscard]] float Angle(const Vector3& from, const Vector3& to);                     // degrees, 0..180
[[nodiscard]] float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

namespace Quat {
// GLM's constructor takes w first, so the 1 is the scalar part.
[[nodiscard]] inline Quaternion Identity() { return Quaternion(1, 0, 0, 0); }
[[nodiscard]] Quaternion Euler(const Vector3& degrees);
[[nodiscard]] inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
[[nodiscard]] Vector3 ToEuler(const Quaternion& q); // each angle in [0, 360)
[[nodiscard]] Quaternion AngleAxis(float degrees, const Vector3& axis);
[[nodiscard]] Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::up); // identity for zero
[[nodiscard]] Quaternion FromToRotation(const Vector3& from, const Vector3& to);
[[nodiscard]] float Angle(const Quaternion& a, const Quaternion& b); // degrees
[[nodiscard]] Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped
[[nodiscard]] Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);   // normalised, t clamped
[[nodiscard]] Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
[[nodiscard]] Quaternion Inverse(const Quaternion& q);
} // namespace Quat

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    [[nodiscard]] static Color Lerp(const Color& x, const Color& y, float t);
    [[nodiscard]] static Color FromHex(const char* hex, bool* ok = nullptr); // "#RRGGBB" or "#RRGGBBAA"
    bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};
    // distance counts in lengths of direction, so it is a world distance only for a unit
    // direction: (0, 0, 2) at 3 lies 6 away.
    [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Points p on the plane satisfy dot(normal, p) + distance = 0, so the level y = 2 facing up has
// distance -2. The point (0, 5, 0) is then 5 - 2 = 3 in front of it, and its closest point is (0,
// 2, 0). Both results need a unit normal; a negative distance to a point means it lies behind.
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;
    Plane() = default;
    Plane(const Vector3& inNormal, const Vector3& inPoint);
    // Distance along the ray to the plane, or false when parallel or behind.
    [[nodiscard]] bool Raycast(const Ray& ray, float& enter) const;
    [[nodiscard]] float GetDistanceToPoint(const Vector3& p) const { return glm::dot(normal, p) + distance; }
    [[nodiscard]] Vector3 ClosestPointOnPlane(const Vector3& p) const { return p - normal * GetDistanceToPoint(p); }
};

// Stored as centre and half size: a size of (2, 4, 6) gives extents (1, 2, 3). The default is a
// single point at the origin.
struct Bounds {
    Vector3 center{0};
    Vector3 extents{0};
    Bounds() = default;
    Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}
    [[nodiscard]] Vector3 size() const { return extents * 2.0f; }
    [[nodiscard]] Vector3 min() const { return center - extents; }
    [[nodiscard]] Vector3 max() const { return center + extents; }
    [[nodiscard]] bool Contains(const Vector3& p) const;
    [[nodiscard]] bool Intersects(const Bounds& other) const;
    void Encapsulate(const Vector3& p);
    void Encapsulate(const Bounds& b);
    void SetMinMax(const Vector3& mn, const Vector3& mx);
};

} // namespace engine
