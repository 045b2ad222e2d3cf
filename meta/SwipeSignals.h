#pragma once
#include "game/data/Enums.h"
#include "inject/Signal.h"

namespace meta {

// The swipe between islands: relayed from the meta camera.
class SwipeSignals {
public:
    inject::Signal<Enums::SwipeDirection> Swiped;
    inject::Signal<float> SetGestureArrows; // the edge-pull value, −100 to 100
    inject::Signal<> SwipeCancelled;
};

} // namespace meta
