#pragma once
#include <optional>

namespace game {

// Small maths shared by the levels and the meta game.
class ExtensionMethods {
public:
    // Clamps an Euler angle in degrees to [from, to] across the 0/360 seam (from negative, to positive).
    [[nodiscard]] static float ClampAngle(float angle, float from, float to);
    // Linear remap of value from [fromSource, toSource] to [fromTarget, toTarget], not clamped.
    [[nodiscard]] static float Map(float value, float fromSource, float toSource, float fromTarget, float toTarget);
    // The painted ratio mapped from [min, max] to [0, 1] and clamped; 1 above 0.95 when clampToOneIfClose.
    // −1 when there is no coverage counter (no ratio).
    [[nodiscard]] static float RatioCalculate(std::optional<float> paintedRatio, float min, float max, bool clampToOneIfClose);
};

} // namespace game
