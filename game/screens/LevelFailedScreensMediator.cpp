/*
 * Fills the lost-level panel from the player and scene models, then routes its two events through
 * the click methods to the level signals. Removal detaches both listeners.
 */
#include "game/screens/LevelFailedScreensMediator.h"

#include "inject/Injector.h"

namespace game {

void LevelFailedScreensMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(LevelSignals, PlayerModel, SceneModel);
}

void LevelFailedScreensMediator::OnRegister() {
    MVCMediator::OnRegister();
    auto view = View();
    if (!view) return;
    const int level = PlayerModel->GetCurrentLevel();
    // One level number picks both the caption and the scene entry, so the skip button matches the
    // level named.
    view->UpdateCurrentLevelText(level, SceneModel->GetLevel(level).HasSkipLevelAbility);
    _restart = view->RestartLevel.AddListener([this] { RestartLevelClicked(); });
    _skip = view->SkipLevel.AddListener([this] { SkipLevelClicked(); });
}

void LevelFailedScreensMediator::OnRemove() {
    MVCMediator::OnRemove();
    if (auto view = View()) {
        view->RestartLevel.RemoveListener(_restart);
        view->SkipLevel.RemoveListener(_skip);
    }
}

} // namespace game
