#pragma once
#include "AnimationEvent.h"

#include <functional>
#include <string>
#include <vector>

namespace graphics {

// A clip as data: its length and its timed events (no curves are kept).
struct AnimationClip {
    std::string name;
    float length = 1.0f; // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;

    // Moves time forward by dt, calling fire for each event passed (in time order;
    // includeStart also fires events at the starting time). Looping clips wrap
    // and fire again. Returns false once a non-looping clip has reached its end.
    bool Advance(float& time, float dt, bool includeStart, const std::function<void(const std::string&)>& fire) const;

    template <class F> static void Fields(F& f) {
        f.Field("name", &AnimationClip::name);
        f.Field("length", &AnimationClip::length);
        f.Field("loop", &AnimationClip::loop);
        f.Field("events", &AnimationClip::events);
    }
};

} // namespace graphics
