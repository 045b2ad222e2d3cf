#pragma once
#include "framework/view/MVCMediator.h"
#include "game/screens/SceneTransitionScreensView.h"
#include "game/signals/GameSignals.h"

#include <memory>

namespace game {

// Closes the cover when a scene change starts and opens it when the new scene is ready.
class SceneTransitionScreensMediator : public framework::MVCMediator<SceneTransitionScreensView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<game::GameSignals> GameSignals;

private:
    inject::ListenerId _start{}, _completed{};
};

} // namespace game
