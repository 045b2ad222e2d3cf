#pragma once
#include "inject/Signal.h"

namespace game {

// A level's custom moment for its level triggers.
class LevelTriggerCustomSignals {
public:
    inject::Signal<> custom1;
};

} // namespace game
