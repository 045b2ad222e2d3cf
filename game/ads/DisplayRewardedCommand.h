#pragma once
#include "inject/Command.h"

#include <string>

namespace game {

// A rewarded advert step: holds its sequence until the reward is granted. A refusal leaves it
// waiting (the panel's button works again); a tap while the same advert is pending stops its sequence.
class DisplayRewardedCommand : public inject::Command {
public:
    void Execute() override;

protected:
    // The advert's placement.
    [[nodiscard]] virtual std::string Placement() const = 0;
    // Asks for the advert (after Retain).
    void ShowRewarded();
};

} // namespace game
