/*
 * Keeps a list of weak references and passes events along it. Expired entries stay until a removal
 * sweeps them out, so each lookup locks before it compares.
 */
#include "inject/EventDispatcher.h"

#include <algorithm>

#include "inject/ITriggerable.h"

namespace inject {

void EventDispatcher::AddTriggerable(const std::shared_ptr<ITriggerable>& triggerable)
{
    // Null and repeated registrations are ignored, so one event reaches a triggerable once.
    if (triggerable && !HasTriggerable(*triggerable))
        triggerables_.push_back(triggerable);
}

void EventDispatcher::RemoveTriggerable(const ITriggerable& triggerable)
{
    // Also drops expired entries, whichever triggerable was named.
    std::erase_if(triggerables_, [&](const auto& weak) {
        const auto live = weak.lock();
        return !live || live.get() == &triggerable;
    });
}

bool EventDispatcher::HasTriggerable(const ITriggerable& triggerable) const
{
    return std::any_of(triggerables_.begin(), triggerables_.end(), [&](const auto& weak) {
        const auto live = weak.lock();
        return live && live.get() == &triggerable;
    });
}

// A triggerable added during the dispatch misses this event; one removed still gets it while
// alive.
void EventDispatcher::Dispatch(int eventType, const std::any& data)
{
    const auto triggerables = triggerables_;  // a triggerable may change the list
    for (const auto& weak : triggerables)
        if (const auto live = weak.lock())
            live->Trigger(eventType, data);
}

} // namespace inject
