/*
 * Gives game code a rigid body that works before its Bullet body exists. While link_.body is null,
 * velocities and sleep wait in link_; afterwards the setters write to Bullet, and reads add
 * whatever is still pending. Forces, plain torques and move targets are always left in link_ for
 * the next fixed step, whereas impulses and velocity changes act at once if there is a body. The
 * link's serial, 0 when unregistered, leads back to the scene.
 */
#include "Rigidbody.h"

#include "PhysicsScene.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <array>

namespace physics {
namespace {

btVector3 ToBt(const engine::Vector3& v) { return {v.x, v.y, v.z}; }
engine::Vector3 ToEngine(const btVector3& v) { return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())}; }

constexpr std::array<engine::EnumEntry<ForceMode>, 4> kForceModes{{
    {ForceMode::Force, "Force"},
    {ForceMode::Acceleration, "Acceleration"},
    {ForceMode::Impulse, "Impulse"},
    {ForceMode::VelocityChange, "VelocityChange"},
}};
// The last three are unions of the bits above: 14 = 2 + 4 + 8, 112 = 16 + 32 + 64 and 126 = 14 +
// 112. Other mixes, such as 2 + 32 = 34, have no entry.
constexpr std::array<engine::EnumEntry<RigidbodyConstraints>, 10> kConstraints{{
    {RigidbodyConstraints::None, "None"},
    {RigidbodyConstraints::FreezePositionX, "FreezePositionX"},
    {RigidbodyConstraints::FreezePositionY, "FreezePositionY"},
    {RigidbodyConstraints::FreezePositionZ, "FreezePositionZ"},
    {RigidbodyConstraints::FreezeRotationX, "FreezeRotationX"},
    {RigidbodyConstraints::FreezeRotationY, "FreezeRotationY"},
    {RigidbodyConstraints::FreezeRotationZ, "FreezeRotationZ"},
    {RigidbodyConstraints::FreezePosition, "FreezePosition"},
    {RigidbodyConstraints::FreezeRotation, "FreezeRotation"},
    {RigidbodyConstraints::FreezeAll, "FreezeAll"},
}};
constexpr std::array<engine::EnumEntry<RigidbodyInterpolation>, 3> kInterpolations{{
    {RigidbodyInterpolation::None, "None"},
    {RigidbodyInterpolation::Interpolate, "Interpolate"},
    {RigidbodyInterpolation::Extrapolate, "Extrapolate"},
}};
constexpr std::array<engine::EnumEntry<CollisionDetectionMode>, 4> kDetectionModes{{
    {CollisionDetectionMode::Discrete, "Discrete"},
    {CollisionDetectionMode::Continuous, "Continuous"},
    {CollisionDetectionMode::ContinuousDynamic, "ContinuousDynamic"},
    {CollisionDetectionMode::ContinuousSpeculative, "ContinuousSpeculative"},
}};

} // namespace

// The unnamed argument only selects the overload by its type. The spans view constant arrays with
// static lifetime, so callers may keep them.
std::span<const engine::EnumEntry<ForceMode>> EnumEntries(ForceMode) { return kForceModes; }
std::span<const engine::EnumEntry<RigidbodyConstraints>> EnumEntries(RigidbodyConstraints) { return kConstraints; }
std::span<const engine::EnumEntry<RigidbodyInterpolation>> EnumEntries(RigidbodyInterpolation) { return kInterpolations; }
std::span<const engine::EnumEntry<CollisionDetectionMode>> EnumEntries(CollisionDetectionMode) { return kDetectionModes; }

Rigidbody::~Rigidbody() {
    // Copies start at serial 0 as well, since Link's copy constructor copies nothing, so
    // destroying a copy cannot unregister the original.
    if (link_.serial == 0) return;
    if (PhysicsScene* scene = PhysicsScene::Find(link_.serial)) scene->Unregister(*this);
}

void Rigidbody::OnEnable() {
    // A body that already has a scene keeps it when enabled again, even if another world is
    // current by then.
    if (link_.serial == 0) PhysicsScene::Current().Register(*this);
}

void Rigidbody::OnDestroy() {
    if (link_.serial == 0) return;
    if (PhysicsScene* scene = PhysicsScene::Find(link_.serial)) scene->Unregister(*this);
}

// Zero, negative and NaN masses all fail the comparison and become 1e-7, which keeps the divisions
// in AddForce and AddTorque finite for ordinary input.
float Rigidbody::SafeMass() const { return mass > 1e-7f ? mass : 1e-7f; }

engine::Vector3 Rigidbody::velocity() const {
    return link_.body != nullptr ? ToEngine(link_.body->getLinearVelocity()) + link_.velocity : link_.velocity;
}

void Rigidbody::SetVelocity(const engine::Vector3& v) {
    if (link_.body == nullptr) {
        link_.velocity = v;
        return;
    }
    // velocity() adds the pending part to Bullet's, so it must be cleared: with 2 pending, setting
    // 5 would otherwise read back as 7.
    link_.velocity = engine::Vector3(0);
    link_.body->setLinearVelocity(ToBt(v));
    // Setting zero does not wake a sleeping body. Passing true makes Bullet activate static and
    // kinematic objects too.
    if (v != engine::Vector3(0)) link_.body->activate(true);
}

engine::Vector3 Rigidbody::angularVelocity() const {
    return link_.body != nullptr ? ToEngine(link_.body->getAngularVelocity()) + link_.angularVelocity : link_.angularVelocity;
}

void Rigidbody::SetAngularVelocity(const engine::Vector3& w) {
    if (link_.body == nullptr) {
        link_.angularVelocity = w;
        return;
    }
    link_.angularVelocity = engine::Vector3(0);
    link_.body->setAngularVelocity(ToBt(w));
    if (w != engine::Vector3(0)) link_.body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    if (link_.body == nullptr) return link_.sleeping;
    // A body that Bullet merely marks as wanting to sleep still counts as awake.
    return link_.body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    link_.sleeping = false;
    if (link_.body != nullptr && !isKinematic) link_.body->activate(true);
}

void Rigidbody::Sleep() {
    link_.sleeping = true;
    if (link_.body == nullptr || isKinematic) return;
    link_.body->setLinearVelocity(btVector3(0, 0, 0));
    link_.body->setAngularVelocity(btVector3(0, 0, 0));
    link_.body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::AddForce(const engine::Vector3& force, ForceMode mode) {
    if (isKinematic) return;
    link_.sleeping = false;
    // With mass 2 and an argument of 10, Force stores a force of 10, Acceleration a force of 20,
    // Impulse adds a velocity of 5 and VelocityChange a velocity of 10.
    switch (mode) {
    case ForceMode::Force: link_.force += force; break;
    case ForceMode::Acceleration: link_.force += force * SafeMass(); break;
    case ForceMode::Impulse: link_.velocity += force / SafeMass(); break;
    case ForceMode::VelocityChange: link_.velocity += force; break;
    }
    if (link_.body != nullptr && (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange)) {
        // Velocity changes show at once, as a read right after expects.
        link_.body->setLinearVelocity(link_.body->getLinearVelocity() + ToBt(link_.velocity) * link_.body->getLinearFactor());
        link_.velocity = engine::Vector3(0);
        link_.body->activate(true);
    }
}

void Rigidbody::AddRelativeForce(const engine::Vector3& force, ForceMode mode) { AddForce(transform()->TransformDirection(force), mode); }

void Rigidbody::AddTorque(const engine::Vector3& torque, ForceMode mode) {
    if (isKinematic) return;
    link_.sleeping = false;
    if (mode == ForceMode::Force) {
        link_.torque += torque;
        return;
    }
    engine::Vector3 change = torque;
    // Unlike in AddForce, an acceleration becomes a velocity change right here: 10 over a step of
    // 0.02 s adds 0.2 radians per second.
    if (mode == ForceMode::Acceleration) change *= engine::Time::fixedDeltaTime();
    if (mode == ForceMode::Impulse) {
        // Without a body there is no inertia tensor, so the mass stands in for it.
        if (link_.body == nullptr) {
            link_.angularVelocity += torque / SafeMass();
            return;
        }
        change = ToEngine(link_.body->getInvInertiaTensorWorld() * ToBt(torque));
    }
    if (link_.body == nullptr) {
        link_.angularVelocity += change;
        return;
    }
    link_.body->setAngularVelocity(link_.body->getAngularVelocity() + ToBt(change) * link_.body->getAngularFactor());
    link_.body->activate(true);
}

void Rigidbody::AddRelativeTorque(const engine::Vector3& torque, ForceMode mode) { AddTorque(transform()->TransformDirection(torque), mode); }

void Rigidbody::AddExplosionForce(float explosionForce, const engine::Vector3& position, float radius, float upwardsModifier, ForceMode mode) {
    const engine::Vector3 here = transform()->position();
    engine::Vector3 from = position;
    from.y -= upwardsModifier;
    const float distance = glm::length(here - position);
    // Leaving here also keeps the falloff from going negative, which would turn the push into a
    // pull. A radius of 0 or less means no limit and full force at any distance.
    if (radius > 0 && distance > radius) return;
    // At distance 4 with radius 10 the falloff is 0.6, so a force of 100 pushes with 60. Distance
    // is taken from the real centre; only the direction uses the lowered point.
    const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    const engine::Vector3 direction = engine::Normalized(here - from);
    AddForce(direction * (explosionForce * falloff), mode);
}

void Rigidbody::MovePosition(const engine::Vector3& position) {
    // A later call before the step replaces this target. The flag is needed because any position,
    // the origin included, is a valid target.
    link_.movePosition = position;
    link_.hasMovePosition = true;
}

void Rigidbody::MoveRotation(const engine::Quaternion& rotation) {
    link_.moveRotation = rotation;
    link_.hasMoveRotation = true;
}

} // namespace physics
