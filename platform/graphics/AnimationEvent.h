#pragma once
#include <string>

namespace graphics {

// A named call a clip makes when its time passes.
struct AnimationEvent {
    float time = 0;           // seconds into the clip
    std::string functionName; // the method the receivers run

    template <class F> static void Fields(F& f) {
        f.Field("time", &AnimationEvent::time);
        f.Field("functionName", &AnimationEvent::functionName);
    }
};

} // namespace graphics
