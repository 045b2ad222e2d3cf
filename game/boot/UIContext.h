#pragma once
#include "framework/screen/BaseUIContext.h"
#include "game/signals/GameSignals.h"

#include <memory>

namespace game {

// The persistent user-interface context: the panel manager and every panel's mediator.
class UIContext : public framework::BaseUIContext {
public:
    void mapBindings() override;
    void Launch() override {}

    std::shared_ptr<game::GameSignals> GameSignals;
};

} // namespace game
