/*
 * Resets the shared game status through the injected game model, keeping the same status object.
 */
#include "game/boot/InitGameStatusCommand.h"

#include "inject/Injector.h"

namespace game {

void InitGameStatusCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(GameModel);
}

void InitGameStatusCommand::Execute() { GameModel->Status()->Reset(); }

} // namespace game
