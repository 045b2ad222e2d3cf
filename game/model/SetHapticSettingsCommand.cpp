/*
 * Injects the player model, then writes the received haptic flag into it on Execute.
 */
#include "game/model/SetHapticSettingsCommand.h"

#include "inject/Injector.h"

namespace game {

void SetHapticSettingsCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel);
}

void SetHapticSettingsCommand::Execute() { PlayerModel->SetHaptic(IsHapticActive); }

} // namespace game
