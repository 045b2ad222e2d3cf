/*
 * Sets the block on the shared game status held by the injected game model.
 */
#include "game/boot/BlockGameStatusCommand.h"

#include "inject/Injector.h"

namespace game {

void BlockGameStatusCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(GameModel);
}

void BlockGameStatusCommand::Execute() { GameModel->Status()->Block(); }

} // namespace game
