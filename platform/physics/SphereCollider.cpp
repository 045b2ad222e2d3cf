/*
 * Supplies the size and closest-point answers for a sphere centred on the local origin.
 */
#include "SphereCollider.h"

#include <algorithm>

namespace physics {

float SphereCollider::ScaledRadius() const {
    const engine::Vector3 s = Scale();
    return std::abs(radius) * std::max({s.x, s.y, s.z});
}

void SphereCollider::ScaledBox(engine::Vector3& min, engine::Vector3& max) const {
    max = engine::Vector3(ScaledRadius());
    min = -max;
}

engine::Vector3 SphereCollider::ClosestLocal(const engine::Vector3& p) const {
    const float r = ScaledRadius();
    const float d = glm::length(p);
    // With r = 2, a point at distance 5 is scaled by 0.4 onto the surface.
    return d <= r ? p : p * (r / d);
}

} // namespace physics
