/*
 * Implements the distance, near-zero and saw-angle helpers.
 */
#include "levels/common/MachineGeometry.h"

#include "game/helpers/ExtensionMethods.h"

#include <glm/geometric.hpp>

namespace levels {

float MachineGeometry::FlatDistance(const engine::Vector3& a, const engine::Vector3& b) { return glm::length(Flat(a - b)); }

// Compares squares to avoid a square root.
bool MachineGeometry::IsNearZero(const engine::Vector3& v) { return glm::dot(v, v) < kNearZero * kNearZero; }

float MachineGeometry::SawAngle(float progression, float maxProgression, float closedX, float openedX) {
    // A zero maximum leaves no range to map, so the closed angle is used.
    return maxProgression != 0 ? game::ExtensionMethods::Map(progression, 0, maxProgression, closedX, openedX) : closedX;
}

} // namespace levels
