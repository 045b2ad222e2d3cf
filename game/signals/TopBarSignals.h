#pragma once
#include "inject/Signal.h"

namespace game {

// The top bar's currency earn and spend animations (amounts).
class TopBarSignals {
public:
    inject::Signal<int> StartCurrencyEarnAnimation;
    inject::Signal<int> StartCurrencySpentAnimation;
    inject::Signal<int> CurrencySpentAnimationUnitCompleted;
};

} // namespace game
