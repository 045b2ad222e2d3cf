/*
 * Pays the current level's reward and then raises the level; in the other order the lookup would
 * return the next level's amount.
 */
#include "game/flow/LevelSuccessCommand.h"

#include "inject/Injector.h"

namespace game {

void LevelSuccessCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, SceneModel);
}

void LevelSuccessCommand::Execute() {
    PlayerModel->AddCurrency(SceneModel->GetLevel(PlayerModel->GetCurrentLevel()).CurrencyRewardAmount);
    PlayerModel->IncreaseLevel();
}

} // namespace game
