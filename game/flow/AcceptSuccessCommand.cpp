/*
 * Offers "Success" to the injected LevelOutcome and fails the command when the outcome is refused.
 */
#include "game/flow/AcceptSuccessCommand.h"

#include "inject/Injector.h"

namespace game {

void AcceptSuccessCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(Outcome);
}

void AcceptSuccessCommand::Execute() {
    if (!Outcome->Accept("Success")) Fail();
}

} // namespace game
