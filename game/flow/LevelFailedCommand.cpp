/*
 * Ends the Failed sequence by reporting the current level's identifier, logging it and requesting
 * the failure panel on the main layer. The stored level is not changed, so a restart loads the
 * same one.
 */
#include "game/flow/LevelFailedCommand.h"

#include "engine/Log.h"
#include "game/data/GameScreens.h"
#include "game/data/LevelIdentifier.h"
#include "inject/Injector.h"
#include "services/Services.h"

namespace game {

void LevelFailedCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, ScreenSignals);
}

void LevelFailedCommand::Execute() {
    const std::string id = LevelIdentifier(PlayerModel->GetCurrentLevel());
    services::Services::Publisher().LevelFailed(id, 0);
    engine::Log::Info("Level Fail => " + id);
    ScreenSignals->OpenPanel.Dispatch(framework::OpenNormalPanelArgs(GameScreens::LevelFailed, PanelLayer::Main, false));
}

} // namespace game
