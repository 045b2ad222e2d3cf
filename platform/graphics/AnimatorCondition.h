#pragma once
#include "engine/Fields.h"

#include <span>
#include <string>

namespace graphics {

// If and IfNot test a bool or trigger; the others compare a float or int with threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
std::span<const engine::EnumEntry<AnimatorConditionMode>> EnumEntries(AnimatorConditionMode);

// One test of a transition.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;

    template <class F> static void Fields(F& f) {
        f.Field("parameter", &AnimatorCondition::parameter);
        f.Field("mode", &AnimatorCondition::mode);
        f.Field("threshold", &AnimatorCondition::threshold);
    }
};

} // namespace graphics
