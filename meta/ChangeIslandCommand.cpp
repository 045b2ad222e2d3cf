/*
 * Moves the selection one island left or right and starts the change, refusing at both ends of the
 * row. The status blocked here stays blocked after a successful start; ChangeIslandCompleteCommand
 * unblocks it.
 */
#include "meta/ChangeIslandCommand.h"

#include "game/data/GameScreens.h"
#include "inject/Injector.h"

namespace meta {

void ChangeIslandCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, MetaModel, GameModel, MetaSignals, ScreenSignals);
}

void ChangeIslandCommand::Execute() {
    GameModel->Status()->Block();
    const int selected = PlayerModel->GetSelectedIslandIndex();
    const int count = static_cast<int>(MetaModel->IslandsList().size());
    const bool right = Direction == Enums::SwipeDirection::Right;
    // With 4 islands, right is refused at index 3 and left at 0. An empty row refuses both.
    if ((!right && selected <= 0) || (right && selected >= count - 1)) {
        GameModel->Status()->UnBlock();
        return;
    }
    if (right) PlayerModel->IncreaseSelectedIslandIndex();
    else PlayerModel->DecreaseSelectedIslandIndex();
    ScreenSignals->ClearLayerPanel.Dispatch(game::PanelLayer::Gameplay);
    MetaSignals->ChangeIsland.Dispatch(Direction);
}

} // namespace meta
