#pragma once
#include <any>

namespace inject {

// Something an event dispatcher passes its events on to.
class ITriggerable {
public:
    virtual ~ITriggerable();

    // Hears one event with its data.
    virtual void Trigger(int eventType, const std::any& data) = 0;
};

} // namespace inject
