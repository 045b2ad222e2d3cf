#pragma once
#include "game/ads/DisplayRewardedCommand.h"

#include <tuple>

namespace game {

// "fake_unlock_level", first of the ShowFakeUnlockLevelWithRewared sequence; a declined offer
// goes on at once without an advert.
class DisplayRewardedFakeUnlockLevelCommand : public DisplayRewardedCommand {
public:
    using Receives = std::tuple<bool>;
    void Receive(bool showRewarded) { ShowRewareded = showRewarded; }
    void Execute() override;
    // Releases the command; nothing calls it.
    void ClosePanel() { Release(); }

    bool ShowRewareded = false;

protected:
    [[nodiscard]] std::string Placement() const override { return "fake_unlock_level"; }
};

} // namespace game
