/*
 * Requests a rewarded advert and turns its answer into the command's success or failure.
 */
#include "meta/MetaRewardedCommand.h"

#include "game/ads/AdManager.h"

namespace meta {

void MetaRewardedCommand::Execute() {
    Retain();
    // Held weakly, so a pending answer doesn't keep the command alive.
    std::weak_ptr<Command> self = weak_from_this();
    const bool asked = Utility::AdManager::DisplayRewarded(
        Placement(),
        [self](bool granted) {
            auto command = std::static_pointer_cast<MetaRewardedCommand>(self.lock());
            if (!command) return;
            if (granted) command->OnGranted();
            else command->Fail();
        },
        {}, self);
    if (!asked) Fail();
}

} // namespace meta
