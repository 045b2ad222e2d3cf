/*
 * Finishes an island change by opening the panel of the island that ChangeIslandCommand already
 * selected, then lifting its block.
 */
#include "meta/ChangeIslandCompleteCommand.h"

#include "inject/Injector.h"
#include "meta/MetaPanels.h"

namespace meta {

void ChangeIslandCompleteCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, MetaModel, GameModel, MetaSignals, ScreenSignals);
}

void ChangeIslandCompleteCommand::Execute() {
    OpenSelectedIslandPanel(*ScreenSignals, *PlayerModel, *MetaModel);
    GameModel->Status()->UnBlock();
    // Sent last, so listeners find the panel requested and the status unblocked.
    MetaSignals->ChangeIslandCompleted.Dispatch();
}

} // namespace meta
