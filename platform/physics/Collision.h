#pragma once
#include "ContactPoint.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace physics {

class Collider;
class Rigidbody;

// A collision as the receiving side sees it. Pointers are valid during the call.
struct Collision {
    Collider* collider = nullptr;       // the other collider
    Rigidbody* rigidbody = nullptr;     // the other collider's body, if any
    engine::GameObject* gameObject = nullptr;
    engine::Transform* transform = nullptr;
    std::vector<ContactPoint> contacts; // empty on exit
    // Velocity of the other side relative to the receiving side, before the step.
    engine::Vector3 relativeVelocity{0};

    [[nodiscard]] int contactCount() const { return static_cast<int>(contacts.size()); }
    [[nodiscard]] const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

} // namespace physics
