#pragma once
#include "inject/Signal.h"

namespace framework {

// A context's own start signal, dispatched by the base Launch.
class CoreContextSignals {
public:
    inject::Signal<> Start;
};

} // namespace framework
