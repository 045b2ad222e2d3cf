/*
 * Hands the model's options to the debug console, together with the model itself, and does nothing
 * while the console is off.
 */
#include "game/boot/DebugOptionsRegisterCommand.h"

#include "inject/Injector.h"
#include "services/Services.h"

namespace game {

void DebugOptionsRegisterCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(Model);
}

void DebugOptionsRegisterCommand::Execute() {
    auto& console = services::Services::Debug();
    if (!console.IsEnabled()) return;
    console.Add(Model->Options(), Model);
}

} // namespace game
