#pragma once
#include "framework/view/MVCMediator.h"
#include "game/screens/LevelLoaderScreensView.h"
#include "game/signals/GameSignals.h"
#include "game/signals/Level_Signals.h"

#include <memory>

namespace game {

// Forwards the loader panel's three buttons as Restart, Next and Skip.
class LevelLoaderScreensMediator : public framework::MVCMediator<LevelLoaderScreensView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<Level_Signals> LevelSignals;
    std::shared_ptr<game::GameSignals> GameSignals;

private:
    inject::ListenerId _restart{}, _next{}, _skip{};
};

} // namespace game
