/*
 * Keeps one list of callbacks and runs the due ones from Pump. Delay stores a time and NextFrame a
 * frame number, and due tasks run in the order they were added, not by due time.
 */
#include "Tasks.h"

#include "Time.h"

#include <algorithm>

namespace engine {
namespace {

struct Task {
    double dueTime = 0;
    // Zero marks a task that waits for dueTime; NextFrame stores the current frame plus one
    // instead.
    long dueFrame = 0;
    bool tied = false;
    Tasks::Owner owner;
    std::function<void()> fn;
};

std::vector<Task>& Pending() {
    static std::vector<Task> tasks;
    return tasks;
}

bool Expired(const Task& task) { return task.tied && task.owner.expired(); }

} // namespace

void Tasks::Delay(double seconds, std::function<void()> fn, Owner owner) {
    // An empty owner also reports expired(), so ownership order is compared to tell "no owner"
    // from "owner gone".
    const bool tied = !owner.owner_before(Owner{}) && !Owner{}.owner_before(owner) ? false : true;
    Pending().push_back({Time::unscaledTimeAsDouble() + std::max(0.0, seconds), 0, tied, std::move(owner), std::move(fn)});
}

void Tasks::NextFrame(std::function<void()> fn, Owner owner) {
    const bool tied = !owner.owner_before(Owner{}) && !Owner{}.owner_before(owner) ? false : true;
    Pending().push_back({0, Time::frameCount() + 1, tied, std::move(owner), std::move(fn)});
}

void Tasks::Pump(double unscaledTime, long frame) {
    auto& pending = Pending();
    // Take the due tasks out first: a continuation may add new tasks.
    std::vector<Task> due;
    for (auto it = pending.begin(); it != pending.end();) {
        if (Expired(*it)) {
            it = pending.erase(it);
        } else if ((it->dueFrame > 0 && frame >= it->dueFrame) || (it->dueFrame == 0 && unscaledTime >= it->dueTime)) {
            due.push_back(std::move(*it));
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& task : due) {
        // Checked again because an earlier task in this batch may have released the owner.
        if (Expired(task)) continue;
        task.fn();
    }
}

void Tasks::Clear() { Pending().clear(); }

size_t Tasks::PendingCount() { return Pending().size(); }

} // namespace engine
