#pragma once
#include "game/haptics/HapticCommandBase.h"
#include "game/model/IPlayerModel.h"
#include "inject/Command.h"
#include "inject/Injector.h"
#include "services/Services.h"

#include <memory>
#include <type_traits>

namespace game {

// Plays one haptic kind when the player's setting is on and the device supports haptics.
template <class T>
class HapticCommand : public inject::Command {
    static_assert(std::is_base_of_v<HapticCommandBase, T>, "HapticCommand plays a HapticCommandBase kind");

public:
    void InjectMembers(inject::Injector& in) override {
        Command::InjectMembers(in);
        in(PlayerModel);
    }
    void Execute() override {
        if (!PlayerModel->IsHapticActive()) return;
        auto& haptics = services::Services::Haptics();
        if (!haptics.IsSupported()) return;
        haptics.Play(args.hapticTypes());
    }

    std::shared_ptr<IPlayerModel> PlayerModel;
    T args;
};

} // namespace game
