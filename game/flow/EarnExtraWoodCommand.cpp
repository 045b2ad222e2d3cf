/*
 * Credits the player with double the reward of the level before the current one, then dispatches
 * EarnExtraCoins.
 */
#include "game/flow/EarnExtraWoodCommand.h"

#include "inject/Injector.h"

#include <cstdint>
#include <limits>

namespace game {

void EarnExtraWoodCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(AdsSignals, PlayerModel, SceneModel);
}

void EarnExtraWoodCommand::Execute() {
    const int64_t reward = SceneModel->GetLevel(PlayerModel->GetCurrentLevel() - 1).CurrencyRewardAmount;
    // Doubling in 64 bits and capping avoids overflow: a reward of 1,500,000,000 adds
    // 2,147,483,647.
    PlayerModel->AddCurrency(static_cast<int>(std::min<int64_t>(2 * reward, std::numeric_limits<int>::max())));
    AdsSignals->EarnExtraCoins.Dispatch();
}

} // namespace game
