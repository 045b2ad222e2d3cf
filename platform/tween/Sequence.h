#pragma once
#include "tween/Tween.h"

namespace tween {

// A handle to a timeline of tweens and callbacks that plays as one tween.
// Tweens placed in it leave the manager and play on its clock.
//     auto s = Sequence::Create();
//     s.Append(Tween::MoveY(t, -1.5f, 0.4f)).Append(Tween::MoveY(t, 0.5f, 0.2f)).AppendCallback(done);
class Sequence : public Tween {
public:
    Sequence() = default;

    // Starts an empty sequence on the current world; it plays from the next Tweens phase.
    static Sequence Create();

    // Places a tween after everything placed so far.
    Sequence& Append(const Tween& tween);
    // Places a tween at the start of the last placed one.
    Sequence& Join(const Tween& tween);
    // Places a tween at a time from the start.
    Sequence& Insert(float at, const Tween& tween);
    // Leaves a gap at the end.
    Sequence& AppendInterval(float seconds);
    // Calls fn when the timeline reaches its current end.
    Sequence& AppendCallback(std::function<void()> fn);
    // Calls fn at a time from the start.
    Sequence& InsertCallback(float at, std::function<void()> fn);

private:
    explicit Sequence(std::weak_ptr<TweenCore> core) : Tween(std::move(core)) {}
    [[nodiscard]] static std::shared_ptr<TweenCore> CoreOf(const Tween& tween);
    friend class Tween;
};

} // namespace tween
