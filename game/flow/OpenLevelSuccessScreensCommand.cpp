/*
 * Ends the Success sequence: it reports and logs the level, then requests the success panel that
 * fits it. It reads the level before LevelSuccessCommand raises it on SuccessScreenOpened, so the
 * report names the level just won.
 */
#include "game/flow/OpenLevelSuccessScreensCommand.h"

#include "engine/Log.h"
#include "game/data/GameScreens.h"
#include "game/data/LevelIdentifier.h"
#include "inject/Injector.h"
#include "services/Services.h"

namespace game {

void OpenLevelSuccessScreensCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(Player, ScreenSignals);
}

void OpenLevelSuccessScreensCommand::Execute() {
    const std::string id = LevelIdentifier(Player->GetCurrentLevel());
    services::Services::Publisher().LevelSucceeded(id, 0);
    engine::Log::Info("Level Success => " + id);
    const char* key = Player->IsPlayingBonusLevel() ? GameScreens::BonusLevelSuccess : GameScreens::LevelSuccess;
    ScreenSignals->OpenPanel.Dispatch(framework::OpenNormalPanelArgs(key, PanelLayer::Main, false));
}

} // namespace game
