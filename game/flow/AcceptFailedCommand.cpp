/*
 * Offers "Failed" to the injected LevelOutcome and fails the command when the outcome is refused.
 */
#include "game/flow/AcceptFailedCommand.h"

#include "inject/Injector.h"

namespace game {

void AcceptFailedCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(Outcome);
}

void AcceptFailedCommand::Execute() {
    if (!Outcome->Accept("Failed")) Fail();
}

} // namespace game
