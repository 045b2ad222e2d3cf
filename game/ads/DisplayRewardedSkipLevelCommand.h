#pragma once
#include "game/ads/DisplayRewardedCommand.h"

namespace game {

// "skip_level", first of the Skip sequence.
class DisplayRewardedSkipLevelCommand : public DisplayRewardedCommand {
protected:
    [[nodiscard]] std::string Placement() const override { return "skip_level"; }
};

} // namespace game
