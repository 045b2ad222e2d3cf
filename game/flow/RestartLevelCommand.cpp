/*
 * Execute does nothing; LoadSceneCommand, next in the Restart sequence, reloads the unchanged
 * level.
 */
#include "game/flow/RestartLevelCommand.h"

#include "inject/Injector.h"

namespace game {

void RestartLevelCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, ScreenSignals);
}

void RestartLevelCommand::Execute() {}

} // namespace game
