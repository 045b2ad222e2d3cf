#pragma once
#include "tween/TweenCore.h"

#include <vector>

namespace tween {

// A timeline of tweens and callbacks that plays as one tween.
class SequenceCore : public TweenCore {
public:
    SequenceCore();

    // Places a tween at the end of the timeline.
    void Append(std::shared_ptr<TweenCore> tween);
    // Places a tween at the start of the last placed one.
    void Join(std::shared_ptr<TweenCore> tween);
    // Places a tween at a time.
    void Insert(float at, std::shared_ptr<TweenCore> tween);
    // Leaves a gap at the end.
    void AppendInterval(float seconds);
    // Calls fn at a time.
    void InsertCallback(float at, std::function<void()> fn);
    // Calls fn at the end of the timeline.
    void AppendCallback(std::function<void()> fn) { InsertCallback(duration, std::move(fn)); }

    [[nodiscard]] bool Alive() const override;
    [[nodiscard]] bool HasTarget(const void* key) const override;

protected:
    void Apply(float eased, int loopIndex) override;

private:
    struct Item {
        std::shared_ptr<TweenCore> tween; // or a callback
        std::function<void()> callback;
        float start = 0;
        [[nodiscard]] float end() const { return tween ? start + tween->TotalDuration() : start; }
    };
    void Place(float at, std::shared_ptr<TweenCore> tween);
    // Shows the timeline moving from one position to another; false when it died on the way.
    bool Render(float from, float to);
    void Rewind();

    std::vector<Item> items_;
    float lastStart_ = 0;
    float position_ = -1; // -1: before the start of the loop
    int loop_ = -1;
};

} // namespace tween
