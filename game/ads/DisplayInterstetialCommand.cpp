/*
 * Holds the command sequence while an interstitial is on screen. The close callback and a timeout
 * both end the wait through ReleaseOnce, and a refused advert ends it at once.
 */
#include "game/ads/DisplayInterstetialCommand.h"

#include "engine/Log.h"
#include "engine/Tasks.h"
#include "game/ads/AdManager.h"
#include "game/data/LevelIdentifier.h"
#include "inject/Injector.h"

namespace game {

void DisplayInterstetialCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(playerModel);
}

void DisplayInterstetialCommand::Execute() {
    const int finished = playerModel->GetCurrentLevel() - 1;
    // With current level 2 the finished level is 1 and no advert is tried; from current level 3 on
    // it is.
    if (finished < 2) return;
    Utility::AdManager::SetInterstitialInterval(20);
    // Must come before the request, because the release callback may only follow a Retain.
    Retain();
    std::weak_ptr<Command> self = weak_from_this();
    auto release = [self] {
        if (auto command = std::static_pointer_cast<DisplayInterstetialCommand>(self.lock())) command->ReleaseOnce();
    };
    if (!Utility::AdManager::DisplayInterstitial(LevelIdentifier(finished), release, self)) {
        ReleaseOnce();
        return;
    }
    engine::Tasks::Delay(
        kCloseTimeoutSeconds,
        [self] {
            auto command = std::static_pointer_cast<DisplayInterstetialCommand>(self.lock());
            if (!command || command->_released) return;
            engine::Log::Warning("Interstitial never closed; the level flow goes on");
            command->ReleaseOnce();
        },
        self);
}

// The close callback and the timeout can both arrive, and the flag lets just the first one
// release.
void DisplayInterstetialCommand::ReleaseOnce() {
    if (_released) return;
    _released = true;
    Release();
}

} // namespace game
