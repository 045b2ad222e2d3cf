/*
 * Keeps callbacks in order and runs them from the engine's update steps. Entries are shared
 * pointers, so a running Invoke and the live list see the same removed flag.
 */
#include "framework/process/UpdateProviderEventHandler.h"

#include <algorithm>

namespace framework {

void UpdateProviderEventHandler::CallbackList::Add(std::uint64_t id, std::function<void()> callback)
{
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(callback)}));
}

void UpdateProviderEventHandler::CallbackList::Remove(std::uint64_t id)
{
    const auto it = std::find_if(entries_.begin(), entries_.end(), [id](const auto& e) { return e->id == id; });
    if (it == entries_.end())
        return;
    (*it)->removed = true;
    // A running Invoke still holds the entry in its copy, so a callback can remove itself without
    // being destroyed in mid-call.
    entries_.erase(it);
}

void UpdateProviderEventHandler::CallbackList::Invoke() const
{
    // A snapshot: callbacks may add or remove callbacks.
    const auto present = entries_;
    // If A removes B, B is skipped in this round; a callback that A adds waits for the next.
    for (const auto& entry : present)
        if (!entry->removed)
            entry->callback();
}

void UpdateProviderEventHandler::Update()
{
    if (!onUpdate.Empty())
        onUpdate.Invoke();
}

void UpdateProviderEventHandler::FixedUpdate()
{
    if (!onFixedUpdate.Empty())
        onFixedUpdate.Invoke();
}

void UpdateProviderEventHandler::LateUpdate()
{
    if (!onLateUpdate.Empty())
        onLateUpdate.Invoke();
}

} // namespace framework
