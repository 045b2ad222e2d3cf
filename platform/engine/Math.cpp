/*
 * Vector, quaternion, colour, plane and bounds math on top of glm, with angles in degrees for
 * callers and radians inside. Directions too short to normalize lead to a fallback, such as zero
 * or the identity, instead of a division by nearly zero. Interpolation factors are clamped to
 * 0..1, and dot products are limited before acos, because rounding can push them just past 1 and
 * give NaN.
 */
#include "Math.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace engine {

// The result has length 1 or is exactly zero. Callers below test its length against 0.5 to tell
// the two apart.
Vector3 Normalized(const Vector3& v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : Vector3(0);
}

float Magnitude(const Vector3& v) { return glm::length(v); }
float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

// Turns the direction at an even rate and blends the length linearly. From (1,0,0) to (0,3,0) at t
// = 0.5 the angle is 45 degrees and the length 2, giving about (1.41, 1.41, 0).
Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
    const Vector3 na = a / la, nb = b / lb;
    const float dot = Mathf::Clamp(glm::dot(na, nb), -1.0f, 1.0f);
    const float theta = std::acos(dot) * t;
    // Removing the part along na leaves a vector at right angles to it, and these two span the
    // plane of the turn.
    Vector3 rel = nb - na * dot;
    const float relLen = glm::length(rel);
    Vector3 dir;
    if (relLen < 1e-6f) {
        // Parallel inputs span no plane. Equal directions keep na; opposite ones cancel at t =
        // 0.5, where the small x offset gives normalize something to work with.
        dir = dot > 0 ? na : glm::normalize(glm::mix(na, nb, t) + Vector3(1e-4f, 0, 0));
    } else {
        rel /= relLen;
        dir = na * std::cos(theta) + rel * std::sin(theta);
    }
    return dir * Mathf::LerpUnclamped(la, lb, t);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 delta = target - current;
    const float dist = glm::length(delta);
    // Returning the target itself prevents overshoot, and the zero test guards the division below.
    // A negative maxDistance moves away from the target.
    if (dist <= maxDistance || dist == 0.0f) return target;
    return current + delta / dist * maxDistance;
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    const float len = glm::length(v);
    return len > maxLength && len > 0 ? v / len * maxLength : v;
}

// Dividing by the squared length means onNormal need not be a unit vector: (2,3,0) onto (0,2,0) is
// (0,2,0) * 6 / 4 = (0,3,0).
Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    const float sq = glm::dot(onNormal, onNormal);
    return sq < 1e-12f ? Vector3(0) : onNormal * glm::dot(v, onNormal) / sq;
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

float Angle(const Vector3& from, const Vector3& to) {
    const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0;
    return std::acos(Mathf::Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

// The sign tells whether the cross product points along the axis or against it. From (1,0,0) to
// (0,1,0) about (0,0,1) is +90; swapping the first two gives -90.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float unsignedAngle = Angle(from, to);
    const Vector3 c = glm::cross(from, to);
    return glm::dot(axis, c) < 0 ? -unsignedAngle : unsignedAngle;
}

namespace Quat {

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = Normalized(axis);
    if (glm::length(n) < 0.5f) return Identity();
    return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

// In a quaternion product the rightmost factor acts first, so the factors are written in reverse
// order.
Quaternion Euler(const Vector3& d) {
    // z first, then x, then y, each about the world axes.
    return AngleAxis(d.y, Vec3::up) * AngleAxis(d.x, Vec3::right) * AngleAxis(d.z, Vec3::forward);
}

Vector3 ToEuler(const Quaternion& qIn) {
    const Quaternion q = glm::normalize(qIn);
    const glm::mat3 m = glm::mat3_cast(q);
    // m = Ry * Rx * Rz; column-major: m[col][row]
    const float r12 = m[2][1]; // row 1, col 2 = -sin(x)
    float x, y, z;
    const float sx = Mathf::Clamp(-r12, -1.0f, 1.0f);
    x = std::asin(sx);
    // Near x = 90 or -90 degrees the terms used for y and z both shrink towards zero, and only the
    // combined turn can still be read.
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold z into y.
        z = 0;
        y = std::atan2(-m[0][2], m[0][0]);
    }
    // Brings each angle into 0..360, so -30 comes back as 330. Values within a hair of 360 become
    // 0, so a tiny negative rounding error does not read as a full turn.
    auto wrap = [](float rad) {
        float deg = rad * Mathf::Rad2Deg;
        deg = std::fmod(deg, 360.0f);
        if (deg < 0) deg += 360.0f;
        if (deg >= 359.9999f) deg = 0;
        return deg;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

// Builds a matrix whose columns are the turned x, y and z axes. Here up is only a hint: the real
// up axis is recomputed from f and r, so the three stay at right angles.
Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = Normalized(forward);
    if (glm::length(f) < 0.5f) return Identity();
    Vector3 r = glm::cross(up, f);
    // The substitute axis is picked by f.x so that it is never nearly parallel to f, which would
    // make the cross product vanish again.
    if (glm::length(r) < 1e-6f) {
        // Looking straight along up: pick any right axis.
        r = glm::cross(std::abs(f.x) < 0.9f ? Vec3::right : Vec3::forward, f);
        r = glm::cross(r, f);
    }
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalized(from), b = Normalized(to);
    if (glm::length(a) < 0.5f || glm::length(b) < 0.5f) return Identity();
    const float d = glm::dot(a, b);
    if (d > 0.999999f) return Identity();
    // For opposite directions any axis at right angles to a gives a valid half turn. Crossing with
    // right fails when a lies along it, hence the second try with up.
    if (d < -0.999999f) {
        Vector3 axis = glm::cross(Vec3::right, a);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(Vec3::up, a);
        return glm::angleAxis(Mathf::PI, glm::normalize(axis));
    }
    return glm::normalize(glm::rotation(a, b));
}

// q and -q are the same rotation, hence the abs, and the dot product gives half the angle, hence
// the doubling. Angles under about 0.16 degrees read as 0.
float Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t))); }

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // Negating b keeps its rotation but makes the blend take the shorter way round.
    Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(Quaternion(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t, a.z + (bb.z - a.z) * t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Snaps to the target and avoids dividing by zero. Otherwise a 90 degree gap with maxDegrees
    // 30 gives t = 1/3, and the cap at 1 prevents overshoot.
    if (angle == 0.0f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }

} // namespace Quat

Color Color::Lerp(const Color& x, const Color& y, float t) {
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// ok may be null; it is set to false first, so each early return reports failure along with a
// default colour. "#FF8000" gives about (1, 0.5, 0), with alpha 1 because only six digits are
// present.
Color Color::FromHex(const char* hex, bool* ok) {
    if (ok) *ok = false;
    if (hex == nullptr) return {};
    if (*hex == '#') ++hex;
    const size_t len = std::strlen(hex);
    if (len != 6 && len != 8) return {};
    for (size_t i = 0; i < len; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(hex[i]))) return {};
    auto byte = [&](int i) {
        char pair[3] = {hex[i], hex[i + 1], 0};
        return static_cast<float>(std::strtol(pair, nullptr, 16)) / 255.0f;
    };
    if (ok) *ok = true;
    return {byte(0), byte(2), byte(4), len == 8 ? byte(6) : 1.0f};
}

// Points p on the plane satisfy dot(normal, p) + distance = 0. The distance is computed from the
// member normal, so the class must declare normal before distance.
Plane::Plane(const Vector3& inNormal, const Vector3& inPoint) : normal(Normalized(inNormal)), distance(-glm::dot(normal, inPoint)) {}

// With normal (0,1,0) and distance -2, a ray from (0,5,0) along (0,-1,0) has vdot -1 and ndot -3,
// so enter is 3. A plane behind the origin gives false with a negative enter, and a parallel ray
// gives false with 0.
bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float vdot = glm::dot(ray.direction, normal);
    const float ndot = -glm::dot(ray.origin, normal) - distance;
    if (std::abs(vdot) < 1e-6f) {
        enter = 0;
        return false;
    }
    enter = ndot / vdot;
    return enter > 0;
}

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

// The comparisons include equality, so boxes that merely touch count as intersecting.
bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

void Bounds::SetMinMax(const Vector3& mn, const Vector3& mx) {
    // Extents are half sizes: corners (0,0,0) and (4,2,2) give extents and center (2,1,1).
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
}

// The box can only grow, so whatever it covered before the call stays inside.
void Bounds::Encapsulate(const Vector3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }

// The box is aligned to the axes, so adding its two opposite corners covers all of it.
void Bounds::Encapsulate(const Bounds& b) {
    Encapsulate(b.center - b.extents);
    Encapsulate(b.center + b.extents);
}

} // namespace engine
