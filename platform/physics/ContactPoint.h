#pragma once
#include "engine/Math.h"

namespace physics {

class Collider;

// One point of a collision, seen from the receiving side.
struct ContactPoint {
    engine::Vector3 point{0};
    // Points from the other collider towards the receiving one.
    engine::Vector3 normal{0};
    // Negative when the shapes overlap.
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

} // namespace physics
