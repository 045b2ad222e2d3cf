#pragma once
#include "AnimatorCondition.h"

#include <string>
#include <vector>

namespace graphics {

// A move from one state (or, with from empty or "Any", from any other state)
// to another once every condition holds and, with hasExitTime, the state has
// played exitTime of its clip (1 = once through). Moves are immediate.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;

    template <class F> static void Fields(F& f) {
        f.Field("from", &AnimatorTransition::from);
        f.Field("to", &AnimatorTransition::to);
        f.Field("conditions", &AnimatorTransition::conditions);
        f.Field("hasExitTime", &AnimatorTransition::hasExitTime);
        f.Field("exitTime", &AnimatorTransition::exitTime);
    }
};

} // namespace graphics
