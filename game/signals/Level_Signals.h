#pragma once
#include "inject/Signal.h"

namespace game {

// The flow of one level: start, first input, progress, outcome and the player's choices after it.
class Level_Signals {
public:
    inject::Signal<> Started;
    inject::Signal<> FirstInput;
    inject::Signal<float> Progressed;
    inject::Signal<> Success;
    inject::Signal<> SuccessScreenOpened;
    inject::Signal<> Failed;
    inject::Signal<> Restart;
    inject::Signal<> Skip;
    inject::Signal<> Next;
    inject::Signal<> LoadLevelWithRewardedAd;
    inject::Signal<> LoadLevelWithoutRewarded;
    inject::Signal<bool> ShowFakeUnlockLevelWithRewared;
};

} // namespace game
