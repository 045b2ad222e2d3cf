/*
 * Loads the meta game when the current level number is one past a multiple of five.
 */
#include "meta/CheckMetaAutoTransitionCommand.h"

#include "inject/Injector.h"

namespace meta {

void CheckMetaAutoTransitionCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, GameSignals);
}

void CheckMetaAutoTransitionCommand::Execute() {
    Retain();
    // Level 6 gives 5 % 5 == 0 and matches; level 7 gives 1 and does not.
    if ((PlayerModel->GetCurrentLevel() - 1) % 5 == 0) {
        GameSignals->LoadMeta.Dispatch();
        Fail();
    }
    Release();
}

} // namespace meta
