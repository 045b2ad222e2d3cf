/*
 * On a bonus level, opens the BonusLevelUnlocked panel and fails the command; otherwise lets it
 * finish.
 */
#include "game/flow/CheckBonusLevelUnlockedCommand.h"

#include "game/data/GameScreens.h"
#include "inject/Injector.h"

namespace game {

void CheckBonusLevelUnlockedCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, ScreenSignals);
}

void CheckBonusLevelUnlockedCommand::Execute() {
    // Both paths must end the retained command: Fail after opening the panel, Release otherwise.
    Retain();
    if (PlayerModel->IsPlayingBonusLevel()) {
        ScreenSignals->OpenPanel.Dispatch(framework::OpenNormalPanelArgs(GameScreens::BonusLevelUnlocked, PanelLayer::Main, false));
        Fail();
        return;
    }
    Release();
}

} // namespace game
