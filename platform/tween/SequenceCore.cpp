/*
 * Plays tweens and callbacks on one shared timeline. The building calls add items and stretch
 * duration; Apply then turns each eased fraction into a position and has Render move the items
 * there from the last one. position_ and loop_ remember where playback stood, so that a change of
 * loop first finishes the old loop. Callbacks may kill the timeline or destroy a target, so Render
 * checks after each and stops if either happened.
 */
#include "tween/SequenceCore.h"

#include <algorithm>

namespace tween {

SequenceCore::SequenceCore() {
    // A timeline keeps the times it was built with unless it asks for an ease.
    ease = Ease::Linear;
}

// Ignores null, the timeline itself and a tween that already has a parent. The tween's length is
// added to duration only here, so whatever changes its TotalDuration must be set before it is
// placed.
void SequenceCore::Place(float at, std::shared_ptr<TweenCore> tween) {
    if (!tween || tween.get() == this || tween->parent != nullptr) return;
    // An endless tween inside a timeline plays one loop.
    if (tween->loops < 0) tween->loops = 1;
    tween->parent = this;
    lastStart_ = at;
    Item item;
    item.start = at;
    item.tween = std::move(tween);
    duration = std::max(duration, item.end());
    items_.push_back(std::move(item));
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) { Place(duration, std::move(tween)); }
void SequenceCore::Join(std::shared_ptr<TweenCore> tween) { Place(lastStart_, std::move(tween)); }
void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> tween) { Place(std::max(at, 0.0f), std::move(tween)); }
// lastStart_ stays as it is, so a Join after a gap still lines up with the last placed tween.
void SequenceCore::AppendInterval(float seconds) { duration += std::max(seconds, 0.0f); }

void SequenceCore::InsertCallback(float at, std::function<void()> fn) {
    Item item;
    item.start = std::max(at, 0.0f);
    item.callback = std::move(fn);
    duration = std::max(duration, item.start);
    items_.push_back(std::move(item));
}

bool SequenceCore::Alive() const {
    // A timeline dies with any of its tweens' targets, so that its callbacks never reach a destroyed object.
    if (!TweenCore::Alive()) return false;
    return std::all_of(items_.begin(), items_.end(), [](const Item& i) { return !i.tween || i.tween->Alive(); });
}

bool SequenceCore::HasTarget(const void* key) const {
    if (TweenCore::HasTarget(key)) return true;
    return std::any_of(items_.begin(), items_.end(), [key](const Item& i) { return i.tween && i.tween->HasTarget(key); });
}

bool SequenceCore::Render(float from, float to) {
    if (to >= from) {
        for (size_t i = 0; i < items_.size(); ++i) {
            // Copy: a callback may append to this timeline.
            const Item item = items_[i];
            const float end = item.end();
            if (item.callback) {
                // The range leaves out from and includes to, so consecutive steps call it once. A
                // loop starts from -1 so that a callback at 0 is not missed.
                if (item.start > from && item.start <= to) {
                    item.callback();
                    if (killed || !Alive()) return false;
                }
                continue;
            }
            if (end <= from || item.start > to) continue;
            TweenCore& t = *item.tween;
            if (t.killed) continue;
            const float local = std::clamp(to - item.start, 0.0f, end - item.start);
            if (local < t.delay && !t.begun) continue;
            t.Goto(local);
            if (t.onUpdate) t.onUpdate();
            if (killed || !Alive()) return false;
            // On the next step end <= from holds and the item is skipped, so this runs once per
            // forward pass.
            if (end <= to && t.onComplete) {
                t.onComplete();
                if (killed || !Alive()) return false;
            }
        }
        return true;
    }
    // Going backwards, later items are set first, so where two tweens drive one property the
    // earlier has the last word. Timeline callbacks, onUpdate and onComplete are not called in
    // this direction.
    for (size_t i = items_.size(); i-- > 0;) {
        const Item& item = items_[i];
        if (!item.tween || item.tween->killed || item.start >= from || item.end() < to) continue;
        item.tween->Goto(std::clamp(to - item.start, 0.0f, item.end() - item.start));
    }
    return true;
}

void SequenceCore::Rewind() {
    for (size_t i = items_.size(); i-- > 0;) {
        const Item& item = items_[i];
        if (item.tween && item.tween->begun) item.tween->Goto(item.tween->delay);
    }
}

void SequenceCore::Apply(float eased, int loopIndex) {
    const float pos = eased * duration;
    if (loop_ < 0) {
        loop_ = loopIndex;
        position_ = -1;
    }
    // With a duration of 2, a restart that goes from 1.9 to 0.1 renders 1.9 to 2, rewinds, then
    // renders -1 to 0.1, so nothing near the end is lost.
    if (loopIndex != loop_) {
        const bool wasBackwards = loopType == LoopType::Yoyo && loop_ % 2 == 1;
        loop_ = loopIndex;
        if (loopType == LoopType::Restart) {
            if (!Render(position_, duration)) return;
            Rewind();
            position_ = -1;
        } else if (wasBackwards) {
            // A backward loop finishes at 0. Setting -1 afterwards lets callbacks at 0 fire in the
            // forward loop that follows.
            if (!Render(position_, 0)) return;
            position_ = -1;
        } else {
            if (!Render(position_, duration)) return;
            position_ = duration;
        }
    }
    const float from = position_;
    position_ = pos;
    Render(from, pos);
}

} // namespace tween
