/*
 * Reports a skipped level, pays its reward as a win would and raises the stored level for the
 * LoadSceneCommand that follows.
 */
#include "game/flow/SkipLevelCommand.h"

#include "engine/Log.h"
#include "game/data/LevelIdentifier.h"
#include "inject/Injector.h"
#include "services/Services.h"

namespace game {

void SkipLevelCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, ScreenSignals, SceneModel);
}

void SkipLevelCommand::Execute() {
    // Read once before IncreaseLevel, so the report and the reward both refer to the skipped
    // level.
    const int level = PlayerModel->GetCurrentLevel();
    const std::string id = LevelIdentifier(level);
    services::Services::Publisher().Event("skip_level", {{"level_id", id}});
    engine::Log::Info("Level Skipped => " + id);
    PlayerModel->AddCurrency(SceneModel->GetLevel(level).CurrencyRewardAmount);
    PlayerModel->IncreaseLevel();
}

} // namespace game
