/*
 * Looks up the current level's entry and, when HasFakeUnlock is set, swaps the Main layer's panel
 * for the offer and fails the command; otherwise releases it.
 */
#include "game/flow/CheckFakeUnlockLevelCommand.h"

#include "game/data/GameScreens.h"
#include "inject/Injector.h"

namespace game {

void CheckFakeUnlockLevelCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, ScreenSignals, SceneModel);
}

void CheckFakeUnlockLevelCommand::Execute() {
    Retain();
    if (SceneModel->GetLevel(PlayerModel->GetCurrentLevel()).HasFakeUnlock) {
        ScreenSignals->OpenPanel.Dispatch(framework::OpenNormalPanelArgs(GameScreens::FakeLevelUnlocked, PanelLayer::Popup, false));
        // The offer sits on Popup, so clearing Main leaves it open.
        ScreenSignals->ClearLayerPanel.Dispatch(PanelLayer::Main);
        Fail();
        return;
    }
    Release();
}

} // namespace game
