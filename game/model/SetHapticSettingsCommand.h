/*
 * Carries one bool to the player model: Receive stores it, InjectMembers supplies the model, and
 * Execute needs both before it passes the flag on.
 */
#pragma once
#include "game/model/IPlayerModel.h"
#include "inject/Command.h"

#include <memory>
#include <tuple>

namespace game {

// Stores the settings popup's haptic toggle.
class SetHapticSettingsCommand : public inject::Command {
public:
    using Receives = std::tuple<bool>;
    void Receive(bool isHapticActive) { IsHapticActive = isHapticActive; }
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    // Stays true if Execute runs without a Receive.
    bool IsHapticActive = true;
    std::shared_ptr<IPlayerModel> PlayerModel;
};

} // namespace game
