#pragma once
#include "inject/Injectable.h"
#include "inject/ITriggerable.h"

namespace inject {

// The context's event sequencer. Nothing binds events to sequences, so it only listens.
class EventSequencer : public Injectable, public ITriggerable {
public:
    // Ignores the event: no event has a sequence bound.
    void Trigger(int eventType, const std::any& data) override;
};

} // namespace inject
