/*
 * Retains the command, asks for the subclass's placement and releases when the reward is granted.
 */
#include "game/ads/DisplayRewardedCommand.h"

#include "game/ads/AdManager.h"

namespace game {

void DisplayRewardedCommand::Execute() {
    Retain();
    ShowRewarded();
}

void DisplayRewardedCommand::ShowRewarded() {
    // Held weakly, so a waiting advert does not keep the command alive.
    std::weak_ptr<Command> self = weak_from_this();
    const bool asked = Utility::AdManager::DisplayRewarded(
        Placement(),
        [self](bool granted) {
            if (!granted) return;
            if (auto command = self.lock()) command->Release();
        },
        {}, self);
    // Nothing will answer a request that was not accepted, so the sequence is stopped here.
    if (!asked) Fail();
}

} // namespace game
