/*
 * Halves the scaled size into a box symmetric about the centre.
 */
#include "BoxCollider.h"

namespace physics {

void BoxCollider::ScaledBox(engine::Vector3& min, engine::Vector3& max) const {
    const engine::Vector3 s = size * Scale() * 0.5f;
    max = glm::abs(s);
    min = -max;
}

} // namespace physics
