/*
 * Reads the current level from the injected player model and writes one warning to the log; it
 * does not retain itself, so it holds nothing up.
 */
#include "game/boot/TutorialCompletedCommand.h"

#include "engine/Log.h"
#include "inject/Injector.h"

namespace game {

void TutorialCompletedCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel);
}

void TutorialCompletedCommand::Execute() {
    [[maybe_unused]] const int level = PlayerModel->GetCurrentLevel();
    engine::Log::Warning("Tutorial completed command not implemented yet.");
}

} // namespace game
