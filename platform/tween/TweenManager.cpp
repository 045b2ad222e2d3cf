/*
 * Holds the running tweens of the current world and steps them from a hook in its Tweens phase.
 * Add only queues into pending_; Merge moves the queue into tweens_ and drops entries that are
 * killed or have a parent. A tween started from a callback during Update therefore gets its first
 * step in the next one.
 */
#include "tween/TweenManager.h"

#include "engine/Time.h"
#include "engine/World.h"

#include <algorithm>

namespace tween {
namespace {
std::unique_ptr<TweenManager> current;
} // namespace

TweenManager& TweenManager::Current() {
    engine::World& world = engine::World::Current();
    if (!current || current->serial_ != world.serial()) {
        // A new world may sit at an old one's address; its serial tells them apart.
        current = std::make_unique<TweenManager>();
        current->serial_ = world.serial();
        // The hook captures the serial by value, so one left in an earlier world does nothing once
        // the manager has been replaced.
        const uint64_t serial = world.serial();
        world.AddPhaseHook(engine::Phase::Tweens, [serial] {
            if (current && current->serial_ == serial) current->Update();
        });
    }
    return *current;
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) { pending_.push_back(std::move(tween)); }

void TweenManager::Merge() {
    // A tween with a parent is stepped by its sequence; keeping it here as well would advance it
    // twice.
    auto gone = [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->parent != nullptr; };
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), gone), tweens_.end());
    for (auto& t : pending_)
        if (!gone(t)) tweens_.push_back(std::move(t));
    pending_.clear();
}

void TweenManager::Update() {
    Merge();
    const float scaled = engine::Time::deltaTime();
    const float unscaled = engine::Time::unscaledDeltaTime();
    // Counts nested walks: a KillTarget called from a callback raises it to 2 and lowers it to 1,
    // so only the outermost walk merges and nothing is erased from tweens_ under this loop.
    ++busy_;
    // Callbacks add to pending_ only, so tweens_ holds still while it is walked.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* t = tweens_[i].get();
        // An earlier callback in this same pass may have killed the tween or given it a parent.
        if (t->killed || t->parent != nullptr) continue;
        t->Advance(t->unscaled ? unscaled : scaled);
    }
    if (--busy_ == 0) Merge();
}

int TweenManager::KillWhere(bool complete, const void* target, bool all) {
    int killed = 0;
    ++busy_;
    for (auto* list : {&tweens_, &pending_}) {
        // By index, with a copy: completing may add tweens to pending_.
        for (size_t i = 0; i < list->size(); ++i) {
            // A reference into pending_ would dangle if an on-complete callback added a tween and
            // the vector reallocated. As size() is read afresh, such additions are visited too.
            std::shared_ptr<TweenCore> t = (*list)[i];
            if (t->killed || t->parent != nullptr) continue;
            if (!all && !t->HasTarget(target)) continue;
            // Counts a tween whose link has died but which has not been stepped since, unlike
            // ActiveCount.
            ++killed;
            if (complete)
                t->Complete();
            else
                t->killed = true;
        }
    }
    if (--busy_ == 0) Merge();
    return killed;
}

int TweenManager::KillTarget(const void* target, bool complete) {
    if (target == nullptr) return 0;
    return KillWhere(complete, target, false);
}

int TweenManager::KillAll(bool complete) { return KillWhere(complete, nullptr, true); }

bool TweenManager::IsTweening(const void* target) const {
    if (target == nullptr) return false;
    for (const auto* list : {&tweens_, &pending_})
        for (const auto& t : *list)
            if (!t->killed && t->parent == nullptr && t->Alive() && t->HasTarget(target)) return true;
    return false;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const auto* list : {&tweens_, &pending_})
        for (const auto& t : *list)
            if (!t->killed && t->parent == nullptr && t->Alive()) ++n;
    return n;
}

} // namespace tween
