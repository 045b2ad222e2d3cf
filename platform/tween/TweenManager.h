#pragma once
#include "tween/TweenCore.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tween {

// Owns the running tweens of the current world and advances them in the
// world's Tweens phase, hooked in on first use.
class TweenManager {
public:
    // The manager of the current world; a new world starts with none running.
    [[nodiscard]] static TweenManager& Current();

    // Starts running a tween from this frame's Tweens phase (the next one when added during it).
    void Add(std::shared_ptr<TweenCore> tween);
    // Kills the tweens and sequences that drive the target; returns how many.
    int KillTarget(const void* target, bool complete);
    // Kills every tween and delayed call; returns how many.
    int KillAll(bool complete);
    // Whether a live tween or sequence drives the target.
    [[nodiscard]] bool IsTweening(const void* target) const;
    // Live tweens at the top level (sequences count once).
    [[nodiscard]] int ActiveCount() const;

private:
    void Update();
    void Merge();
    int KillWhere(bool complete, const void* target, bool all);

    uint64_t serial_ = 0;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::vector<std::shared_ptr<TweenCore>> pending_;
    int busy_ = 0; // inside Update or a kill: lists hold still
};

} // namespace tween
