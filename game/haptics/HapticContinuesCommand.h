#pragma once
#include "game/model/IPlayerModel.h"
#include "inject/Command.h"

#include <memory>

namespace game {

// A light haptic at most every 0.1 s of game time, shared by every binding, while the setting is on.
class HapticContinuesCommand : public inject::Command {
public:
    static constexpr float kInterval = 0.1f;

    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<IPlayerModel> playerModel;

private:
    // Game time of the last haptic; starts at 0 in every world.
    static float LastTime();
    static void SetLastTime(float time);
};

} // namespace game
