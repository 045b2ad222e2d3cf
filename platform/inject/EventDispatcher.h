#pragma once
#include <any>
#include <memory>
#include <vector>

#include "inject/Injectable.h"

namespace inject {

class ITriggerable;

// A context's event dispatcher: passes each event to its registered triggerables.
// The game raises one event (the context start) and handles none.
class EventDispatcher : public Injectable {
public:
    // Registers a triggerable; held weakly, so it may go first.
    void AddTriggerable(const std::shared_ptr<ITriggerable>& triggerable);
    // Unregisters a triggerable.
    void RemoveTriggerable(const ITriggerable& triggerable);
    // True when the triggerable is registered and alive.
    [[nodiscard]] bool HasTriggerable(const ITriggerable& triggerable) const;
    // Passes an event and its data to every live triggerable, in registration order.
    void Dispatch(int eventType, const std::any& data = {});

private:
    std::vector<std::weak_ptr<ITriggerable>> triggerables_;
};

} // namespace inject
