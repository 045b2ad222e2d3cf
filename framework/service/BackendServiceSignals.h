#pragma once
#include <string>

#include "inject/Signal.h"

namespace framework {

// Signals of the backend service.
class BackendServiceSignals {
public:
    // A response arrived for the command.
    inject::Signal<std::string> ResponseHelper;
};

} // namespace framework
