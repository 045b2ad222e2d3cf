/*
 * Turns a tween's running time into an eased fraction of one loop and hands that to the subclass
 * through Apply. Advance adds a time step and Complete jumps to the end; both show the result
 * through Goto, which calls Begin once, before the first Apply. Callbacks run from Advance and
 * Complete but not from Goto.
 */
#include "tween/TweenCore.h"

#include <cmath>
#include <limits>

namespace tween {

namespace {
constexpr engine::EnumEntry<LoopType> kLoopNames[] = {{LoopType::Restart, "Restart"}, {LoopType::Yoyo, "Yoyo"}};
} // namespace

std::span<const engine::EnumEntry<LoopType>> EnumEntries(LoopType) { return kLoopNames; }

void TweenCore::Link(const engine::Object* object) {
    owner_.Reset(const_cast<engine::Object*>(object));
    // Tells a tween that was never linked from one whose object is gone, since the handle reads as
    // null in the second case.
    hasOwner_ = true;
}

void TweenCore::Link(std::weak_ptr<const void> token) {
    // An empty token (never set) means no link, unlike an expired one.
    const std::weak_ptr<const void> empty;
    if (!token.owner_before(empty) && !empty.owner_before(token)) return;
    token_ = std::move(token);
    hasToken_ = true;
}

bool TweenCore::Alive() const {
    if (hasOwner_ && owner_.Get() == nullptr) return false;
    if (hasToken_ && token_.expired()) return false;
    return true;
}

float TweenCore::TotalDuration() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return delay + duration * static_cast<float>(loops);
}

float TweenCore::EaseOf(float t) const {
    if (customEase) return customEase(t);
    return Evaluate(ease, t);
}

void TweenCore::Goto(float time) {
    const float t = time - delay;
    if (t < 0) return;
    if (!begun) {
        begun = true;
        Begin();
    }
    int loopIndex = 0;
    float fraction = 1;
    if (duration > 0) {
        // The end is handled apart from the division: with duration 2 and loops 3, t = 6 would
        // give floor(6 / 2) = 3, a fourth loop at fraction 0, instead of loop 2 at fraction 1.
        // Inside the range, t = 5 gives loop 2 at fraction 0.5.
        if (loops >= 0 && t >= duration * static_cast<float>(loops)) {
            loopIndex = std::max(loops - 1, 0);
        } else {
            loopIndex = static_cast<int>(std::floor(t / duration));
            fraction = (t - duration * static_cast<float>(loopIndex)) / duration;
        }
    } else if (loops > 0) {
        loopIndex = loops - 1;
    }
    // Reversing the input, not the eased result, replays the same curve backwards, so two Yoyo
    // loops end at EaseOf(0).
    const bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    Apply(EaseOf(backwards ? 1 - fraction : fraction), loopIndex);
}

void TweenCore::Advance(float dt) {
    if (!Alive()) {
        killed = true;
        return;
    }
    elapsed += dt;
    if (elapsed < delay) return;
    const float total = TotalDuration();
    const bool done = elapsed >= total;
    Goto(done ? total : elapsed);
    // Setters and callbacks may kill the tween or destroy its linked object, so both are checked
    // again after each of them.
    if (killed || !Alive()) return;
    if (onUpdate) onUpdate();
    if (!done || killed || !Alive()) return;
    // Set before the callback, so a Complete called from inside it returns early and cannot run
    // on-complete twice.
    killed = true;
    completed = true;
    if (onComplete) onComplete();
}

void TweenCore::Complete() {
    if (killed || !Alive()) {
        killed = true;
        return;
    }
    // An endless tween completes at the end of its current loop.
    float end = TotalDuration();
    if (loops < 0) {
        const float loopsDone = duration > 0 ? std::floor(std::max(elapsed - delay, 0.0f) / duration) : 0;
        end = delay + duration * (loopsDone + 1);
    }
    elapsed = end;
    Goto(end);
    killed = true;
    completed = true;
    if (onComplete && Alive()) onComplete();
}

} // namespace tween
