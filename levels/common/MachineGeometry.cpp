#include "levels/common/MachineGeometry.h"

#include <glm/geometric.hpp>

namespace levels {

float MachineGeometry::FlatDistance(const engine::Vector3& a, const engine::Vector3& b) { return glm::length(Flat(a - b)); }

bool MachineGeometry::IsNearZero(const engine::Vector3& v) { return glm::dot(v, v) < kNearZero * kNearZero; }

} // namespace levels
