/*
 * Sorts the keys of an ease by time and blends between the two around t with a cubic Hermite
 * spline.
 */
#include "tween/Curve.h"

#include <algorithm>

namespace tween {

Curve::Curve(std::vector<Keyframe> k) : keys(std::move(k)) {
    std::sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float Curve::Evaluate(float t) const {
    // Without keys the curve acts as a linear ease.
    if (keys.empty()) return t;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // t now lies strictly between the first and last times, so with sorted keys next is never
    // begin or end and next - 1 exists.
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float s = (t - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time; span rescales them to s, which runs from 0 to 1.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

Curve Curve::Linear() { return Curve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

} // namespace tween
