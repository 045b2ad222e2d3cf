#pragma once
#include "engine/Math.h"

namespace engine {
class Transform;
}

namespace physics {

class Collider;
class Rigidbody;

// What a ray met.
struct RaycastHit {
    engine::Vector3 point{0};
    engine::Vector3 normal{0};
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;           // the collider's body, if any
    engine::Transform* transform = nullptr;   // the body's transform, else the collider's
};

} // namespace physics
