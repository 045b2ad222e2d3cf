#pragma once
#include "tween/Keyframe.h"

#include <vector>

namespace tween {

// A custom ease given as keys, evaluated as a Hermite spline between them.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    // Keys in time order (the constructor sorts them; scene data must list them in order).
    std::vector<Keyframe> keys;

    // The curve's value at t; before the first key or after the last, that key's value.
    [[nodiscard]] float Evaluate(float t) const;

    // A straight line from (0, 0) to (1, 1).
    [[nodiscard]] static Curve Linear();

    template <class F> static void Fields(F& f) { f.Field("keys", &Curve::keys); }
};

} // namespace tween
