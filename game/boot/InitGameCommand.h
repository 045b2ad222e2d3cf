#pragma once
#include "framework/screen/ScreenSignals.h"
#include "game/signals/GameSignals.h"
#include "inject/Command.h"

#include <memory>

namespace game {

// Opens the splash panel and, a second of real time later, starts the pools, the persistent
// panels, the game status and the first level.
class InitGameCommand : public inject::Command {
public:
    static constexpr float kSplashSeconds = 1;

    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<game::GameSignals> GameSignals;
    std::shared_ptr<framework::ScreenSignals> ScreenSignals;
};

} // namespace game
