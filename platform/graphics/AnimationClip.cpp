/*
 * Steps a clip's time forward and fires the events passed on the way, in time order, with ties
 * kept in their listed order.
 */
#include "AnimationClip.h"

#include <algorithm>

namespace graphics {

bool AnimationClip::Advance(float& time, float dt, bool includeStart, const std::function<void(const std::string&)>& fire) const {
    std::vector<AnimationEvent> sorted = events;
    std::stable_sort(sorted.begin(), sorted.end(), [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    auto fireBetween = [&](float from, float to, bool withFrom) {
        for (const AnimationEvent& e : sorted)
            if ((withFrom ? e.time >= from : e.time > from) && e.time <= to) fire(e.functionName);
    };
    const float step = dt > 0 ? dt : 0.0f;
    if (length <= 0) {
        if (includeStart) fireBetween(0, 0, true);
        time = 0;
        return loop;
    }
    if (!loop) {
        const float end = std::min(time + step, length);
        fireBetween(time, end, includeStart);
        time = end;
        return end < length;
    }
    float start = time;
    float remaining = step;
    bool withFrom = includeStart;
    // Each pass handles one stretch up to the clip's end. With length 1, time 0.8 and dt 0.5,
    // events after 0.8 up to 1 fire, then those from 0 to 0.3, and time becomes 0.3. After 1000
    // passes it gives up and rewinds to 0.
    for (int guard = 0; guard < 1000; ++guard) {
        if (start + remaining < length) {
            fireBetween(start, start + remaining, withFrom);
            time = start + remaining;
            return true;
        }
        fireBetween(start, length, withFrom);
        remaining -= length - start;
        start = 0;
        withFrom = true;
    }
    time = 0;
    return true;
}

} // namespace graphics
