#pragma once
#include "engine/Math.h"

namespace levels {

// Horizontal measures shared by the machine views.
class MachineGeometry {
public:
    static constexpr float kNearZero = 1e-5f;

    // The vector with its height dropped.
    [[nodiscard]] static engine::Vector3 Flat(const engine::Vector3& v) { return {v.x, 0, v.z}; }
    // Distance between two points, heights ignored.
    [[nodiscard]] static float FlatDistance(const engine::Vector3& a, const engine::Vector3& b);
    // Too short to give a direction.
    [[nodiscard]] static bool IsNearZero(const engine::Vector3& v);
    // The saw's tilt for a cut's progress: closed at none, open at the end (closed when there is no end).
    [[nodiscard]] static float SawAngle(float progression, float maxProgression, float closedX, float openedX);
};

} // namespace levels
