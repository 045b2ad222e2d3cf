#pragma once
#include "tween/TweenCore.h"

#include <functional>

namespace tween {

// A tween whose start and steps are functions: jumps, punches, shakes, paths and turns.
class FunctionTween : public TweenCore {
public:
    std::function<void()> begin;
    std::function<void(float eased)> apply;

protected:
    void Begin() override;
    void Apply(float eased, int) override;
};

} // namespace tween
