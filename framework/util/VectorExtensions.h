/*
 * Builds a new vector from an existing one, leaving the argument untouched: WithY of (1, 2, 3) and
 * 9 gives (1, 9, 3). The result must be assigned back to take effect.
 */
#pragma once
#include "engine/Math.h"

namespace framework {

// Copies of vectors with one component replaced.
class VectorExtensions {
public:
    [[nodiscard]] static engine::Vector3 WithX(const engine::Vector3& v, float x) { return {x, v.y, v.z}; }
    [[nodiscard]] static engine::Vector3 WithY(const engine::Vector3& v, float y) { return {v.x, y, v.z}; }
    [[nodiscard]] static engine::Vector3 WithZ(const engine::Vector3& v, float z) { return {v.x, v.y, z}; }
    [[nodiscard]] static engine::Vector2 WithX(const engine::Vector2& v, float x) { return {x, v.y}; }
};

} // namespace framework
