/*
 * Opens two panels through the screen signals, each on its own layer, so that neither takes the
 * place of a panel on the main layer.
 */
#include "game/boot/InitUICommand.h"

#include "game/data/GameScreens.h"
#include "inject/Injector.h"

namespace game {

void InitUICommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(ScreenSignals);
}

void InitUICommand::Execute() {
    ScreenSignals->OpenPanel.Dispatch(framework::OpenNormalPanelArgs(GameScreens::TopBar, PanelLayer::TopBar, false));
    ScreenSignals->OpenPanel.Dispatch(framework::OpenNormalPanelArgs(GameScreens::SceneTransition, PanelLayer::Transition, false));
}

} // namespace game
