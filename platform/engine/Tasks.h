#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Awaited delays and next-frame continuations. They run on the unscaled clock,
// in the frame's task phase. A task tied to an owner is dropped once the owner
// is gone, so a late continuation never reaches a removed context.
class Tasks {
public:
    using Owner = std::weak_ptr<const void>;

    // Runs fn once at least `seconds` of unscaled time have passed.
    static void Delay(double seconds, std::function<void()> fn, Owner owner = {});
    // Runs fn in the task phase of the next frame.
    static void NextFrame(std::function<void()> fn, Owner owner = {});

    // Called by the frame loop: runs the tasks that are due at this unscaled time.
    static void Pump(double unscaledTime, long frame);
    // Drops every pending task (a new world).
    static void Clear();
    [[nodiscard]] static size_t PendingCount();
};

} // namespace engine
