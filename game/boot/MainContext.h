#pragma once
#include "framework/context/MVCContext.h"
#include "game/signals/GameSignals.h"

#include <memory>

namespace game {

// The persistent main context: game-wide groups and models, start-up, scene and status commands.
class MainContext : public framework::MVCContext {
public:
    void mapBindings() override;
    // Dispatches InitGame only.
    void Launch() override;

    std::shared_ptr<game::GameSignals> GameSignals;
};

} // namespace game
