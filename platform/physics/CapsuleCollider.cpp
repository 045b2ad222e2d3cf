/*
 * Derives a capsule's scaled radius and inner segment, on which its box and nearest point are
 * built.
 */
#include "CapsuleCollider.h"

#include <algorithm>

namespace physics {
namespace {
// Keeps vector indexing in range: a direction of 5 counts as 2.
int Axis(int direction) { return std::clamp(direction, 0, 2); }
} // namespace

float CapsuleCollider::ScaledRadius() const {
    const engine::Vector3 s = Scale();
    const int axis = Axis(direction);
    return std::abs(radius) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
}

float CapsuleCollider::ScaledHalfSegment() const {
    const float along = std::abs(height) * Scale()[Axis(direction)];
    // Height 2 and radius 0.5 at scale 1 give 1 - 0.5 = 0.5; a height below the diameter gives 0.
    return std::max(0.0f, along * 0.5f - ScaledRadius());
}

void CapsuleCollider::ScaledBox(engine::Vector3& min, engine::Vector3& max) const {
    max = engine::Vector3(ScaledRadius());
    max[Axis(direction)] += ScaledHalfSegment();
    min = -max;
}

engine::Vector3 CapsuleCollider::ClosestLocal(const engine::Vector3& p) const {
    const int axis = Axis(direction);
    const float half = ScaledHalfSegment();
    engine::Vector3 onSegment(0);
    onSegment[axis] = std::clamp(p[axis], -half, half);
    const engine::Vector3 offset = p - onSegment;
    const float r = ScaledRadius();
    const float d = glm::length(offset);
    // The division is reached only when d exceeds r, so d is not zero.
    return d <= r ? p : onSegment + offset * (r / d);
}

} // namespace physics
