/*
 * Calls UnBlock on the status obtained from the injected GameModel, so injection must precede
 * Execute.
 */
#include "game/boot/UnBlockGameStatusCommand.h"

#include "inject/Injector.h"

namespace game {

void UnBlockGameStatusCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(GameModel);
}

void UnBlockGameStatusCommand::Execute() { GameModel->Status()->UnBlock(); }

} // namespace game
