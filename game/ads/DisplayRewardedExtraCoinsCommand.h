#pragma once
#include "game/ads/DisplayRewardedCommand.h"

namespace game {

// "extra_coins", first of the RequestExtraCoins sequence.
class DisplayRewardedExtraCoinsCommand : public DisplayRewardedCommand {
protected:
    [[nodiscard]] std::string Placement() const override { return "extra_coins"; }
};

} // namespace game
