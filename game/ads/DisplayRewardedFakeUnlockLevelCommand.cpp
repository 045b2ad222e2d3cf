/*
 * Retains on both paths, then releases at once or leaves that to the advert's answer.
 */
#include "game/ads/DisplayRewardedFakeUnlockLevelCommand.h"

namespace game {

void DisplayRewardedFakeUnlockLevelCommand::Execute() {
    Retain();
    if (!ShowRewareded) {
        Release();
        return;
    }
    ShowRewarded();
}

} // namespace game
