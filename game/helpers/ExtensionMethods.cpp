#include "game/helpers/ExtensionMethods.h"

#include <algorithm>

namespace game {

float ExtensionMethods::ClampAngle(float angle, float from, float to) {
    if (angle < 0) angle += 360;
    if (angle > 180) return std::max(angle, from + 360);
    return std::min(angle, to);
}

float ExtensionMethods::Map(float value, float fromSource, float toSource, float fromTarget, float toTarget) {
    return fromTarget + (value - fromSource) / (toSource - fromSource) * (toTarget - fromTarget);
}

float ExtensionMethods::RatioCalculate(std::optional<float> paintedRatio, float min, float max, bool clampToOneIfClose) {
    if (!paintedRatio) return -1;
    // An empty range reads as a step at its edge rather than a division by zero.
    const float r = max > min ? std::clamp((*paintedRatio - min) / (max - min), 0.0f, 1.0f) : (*paintedRatio >= max ? 1.0f : 0.0f);
    return r > 0.95f && clampToOneIfClose ? 1.0f : r;
}

} // namespace game
