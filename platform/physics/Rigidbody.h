#pragma once
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"

#include <cstdint>
#include <span>

class btRigidBody;

namespace physics {

// How AddForce and AddTorque read their argument.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes a body may not move or turn along (bit flags).
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
[[nodiscard]] constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
[[nodiscard]] constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}

// Accepted for scene files; the body is not smoothed between steps.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
// Accepted for scene files; every body uses discrete detection.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

[[nodiscard]] std::span<const engine::EnumEntry<ForceMode>> EnumEntries(ForceMode);
[[nodiscard]] std::span<const engine::EnumEntry<RigidbodyConstraints>> EnumEntries(RigidbodyConstraints);
[[nodiscard]] std::span<const engine::EnumEntry<RigidbodyInterpolation>> EnumEntries(RigidbodyInterpolation);
[[nodiscard]] std::span<const engine::EnumEntry<CollisionDetectionMode>> EnumEntries(CollisionDetectionMode);

// A body moved by the physics world (or, when kinematic, by its transform).
// Its colliders are those on its object and on children without a body of their own.
class Rigidbody : public engine::Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other) = default;
    ~Rigidbody() override;

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    // Moved by its transform, pushes simulated bodies, is not pushed.
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;

    [[nodiscard]] engine::Vector3 velocity() const;
    void SetVelocity(const engine::Vector3& v);
    // Radians per second about each world axis.
    [[nodiscard]] engine::Vector3 angularVelocity() const;
    void SetAngularVelocity(const engine::Vector3& w);

    [[nodiscard]] bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    // Forces last one fixed step; impulses and velocity changes act at once.
    void AddForce(const engine::Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const engine::Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const engine::Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const engine::Vector3& torque, ForceMode mode = ForceMode::Force);
    // A push away from `position`, fading to nothing at `radius`; the push comes
    // from `upwardsModifier` below the point, which lifts bodies.
    void AddExplosionForce(float explosionForce, const engine::Vector3& position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // Places the body at the next fixed step (a kinematic body sweeps there).
    void MovePosition(const engine::Vector3& position);
    void MoveRotation(const engine::Quaternion& rotation);

    void OnEnable() override;
    void OnDestroy() override;

    template <class F> static void Fields(F& f) {
        f.Field("mass", &Rigidbody::mass);
        f.Field("drag", &Rigidbody::drag);
        f.Field("angularDrag", &Rigidbody::angularDrag);
        f.Field("useGravity", &Rigidbody::useGravity);
        f.Field("isKinematic", &Rigidbody::isKinematic);
        f.Field("constraints", &Rigidbody::constraints);
        f.Field("interpolation", &Rigidbody::interpolation);
        f.Field("collisionDetectionMode", &Rigidbody::collisionDetectionMode);
    }

private:
    friend class PhysicsScene;
    [[nodiscard]] float SafeMass() const;

    // State waiting for the body to join the physics world; a copy starts fresh.
    struct Link {
        uint64_t serial = 0;
        btRigidBody* body = nullptr;
        engine::Vector3 velocity{0};
        engine::Vector3 angularVelocity{0};
        engine::Vector3 force{0};
        engine::Vector3 torque{0};
        bool sleeping = false;
        bool hasMovePosition = false;
        bool hasMoveRotation = false;
        engine::Vector3 movePosition{0};
        engine::Quaternion moveRotation{1, 0, 0, 0};
        Link() = default;
        Link(const Link&) {}
        Link& operator=(const Link&) { return *this; }
    } link_;
};

} // namespace physics
