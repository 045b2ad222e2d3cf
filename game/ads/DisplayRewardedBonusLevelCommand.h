#pragma once
#include "game/ads/DisplayRewardedCommand.h"

namespace game {

// "bonus_level", first of the LoadLevelWithRewardedAd sequence.
class DisplayRewardedBonusLevelCommand : public DisplayRewardedCommand {
protected:
    [[nodiscard]] std::string Placement() const override { return "bonus_level"; }
};

} // namespace game
