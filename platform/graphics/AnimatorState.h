#pragma once
#include "AnimationClip.h"

#include <string>

namespace graphics {

// A state of an animator: the clip it plays and how fast. With
// speedParameter set, the speed is multiplied by that float parameter.
struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1.0f;
    std::string speedParameter;

    template <class F> static void Fields(F& f) {
        f.Field("name", &AnimatorState::name);
        f.Field("clip", &AnimatorState::clip);
        f.Field("speed", &AnimatorState::speed);
        f.Field("speedParameter", &AnimatorState::speedParameter);
    }
};

} // namespace graphics
