#pragma once
#include "engine/Handle.h"
#include "engine/Object.h"
#include "tween/Ease.h"
#include "tween/LoopType.h"

#include <functional>
#include <memory>

namespace tween {

class SequenceCore;

// The state of one running tween, owned by the tween manager (or by its sequence).
// Subclasses say what a fraction of the way means for their property.
class TweenCore {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0;
    float delay = 0;
    int loops = 1; // -1 for endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::function<float(float)> customEase;
    bool unscaled = false;
    bool relative = false; // value tweens: the end is an offset from the start
    const void* target = nullptr; // what kill-by-target and IsTweening match
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // State.
    float elapsed = 0; // since the start, delay included
    bool begun = false;
    bool killed = false;
    bool completed = false;
    SequenceCore* parent = nullptr; // set while a sequence owns this tween

    // Ties the tween to an object: it stops silently once the object is destroyed.
    void Link(const engine::Object* object);
    // Ties the tween to a lifetime token: it stops silently once the token expires.
    void Link(std::weak_ptr<const void> token);
    // False once a linked object is destroyed (a sequence also asks its children).
    [[nodiscard]] virtual bool Alive() const;

    // Delay plus every loop; infinite for endless loops.
    [[nodiscard]] float TotalDuration() const;
    // Advances by dt and runs the callbacks; for tweens that the manager owns.
    void Advance(float dt);
    // Shows the tween at a time since its start (delay included), without callbacks.
    void Goto(float time);
    // Ends at the end value and runs on-complete.
    void Complete();
    // Whether this tween (or, for a sequence, one of its children) has the target.
    [[nodiscard]] virtual bool HasTarget(const void* key) const { return key != nullptr && target == key; }

protected:
    // Reads the start values; runs when the delay is over.
    virtual void Begin() {}
    // Shows the eased fraction of the way within loop number loopIndex.
    virtual void Apply(float eased, int loopIndex) = 0;

private:
    [[nodiscard]] float EaseOf(float t) const;

    engine::Handle<engine::Object> owner_;
    bool hasOwner_ = false;
    std::weak_ptr<const void> token_;
    bool hasToken_ = false;
};

} // namespace tween
