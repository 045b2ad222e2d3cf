/*
 * Declares the link between the lost-level panel and the level signals. OnRegister subscribes to
 * the view, and the click methods then dispatch.
 */
#pragma once
#include "framework/view/MVCMediator.h"
#include "game/model/IPlayerModel.h"
#include "game/model/ISceneModel.h"
#include "game/screens/LevelFailedScreensView.h"
#include "game/signals/Level_Signals.h"

#include <memory>

namespace game {

// Names the failed level and turns the two choices into Restart and Skip.
class LevelFailedScreensMediator : public framework::MVCMediator<LevelFailedScreensView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;
    // Needs LevelSignals injected, as there is no null check here.
    void RestartLevelClicked() { LevelSignals->Restart.Dispatch(); }
    void SkipLevelClicked() { LevelSignals->Skip.Dispatch(); }

    std::shared_ptr<Level_Signals> LevelSignals;
    std::shared_ptr<IPlayerModel> PlayerModel;
    std::shared_ptr<ISceneModel> SceneModel;

private:
    // Set in OnRegister and handed back in OnRemove to detach the same listeners.
    inject::ListenerId _restart{}, _skip{};
};

} // namespace game
