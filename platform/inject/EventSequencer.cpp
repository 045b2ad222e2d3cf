/*
 * Takes each event and does nothing, keeping no state.
 */
#include "inject/EventSequencer.h"

namespace inject {

void EventSequencer::Trigger(int, const std::any&) {}

} // namespace inject
