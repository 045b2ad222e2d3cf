#pragma once
#include "Math.h"

#include <cstdint>

namespace engine {

// The game's one seedable source of randomness.
class Random {
public:
    static void Seed(uint64_t seed);
    [[nodiscard]] static int Range(int minInclusive, int maxExclusive);      // min when max <= min
    [[nodiscard]] static float Range(float minInclusive, float maxInclusive);
    [[nodiscard]] static float value();                                       // [0, 1]
    [[nodiscard]] static Vector3 insideUnitSphere();
    [[nodiscard]] static Vector2 insideUnitCircle();
    [[nodiscard]] static Vector3 onUnitSphere();
};

} // namespace engine
