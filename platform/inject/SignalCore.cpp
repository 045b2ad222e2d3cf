/*
 * Removed slots are swept at once when idle, or as the outermost dispatch ends, so running loops
 * keep their indices.
 */
#include "inject/SignalCore.h"

namespace inject {

SignalCore::~SignalCore() = default;

SignalCore::DispatchScope::~DispatchScope()
{
    if (--core_.depth_ == 0 && core_.dirty_) {
        core_.dirty_ = false;
        core_.Sweep();
    }
}

void SignalCore::MarkDirty()
{
    if (depth_ > 0) {
        dirty_ = true;
        return;
    }
    Sweep();
}

} // namespace inject
