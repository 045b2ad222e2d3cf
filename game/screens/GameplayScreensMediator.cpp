/*
 * Sets the display up from the player model, then keeps it in step with the level's started,
 * progressed and restart signals. In the other direction, the view's cheat event becomes the
 * Success signal.
 */
#include "game/screens/GameplayScreensMediator.h"

#include "inject/Injector.h"

namespace game {

void GameplayScreensMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(LevelSignals, PlayerModel);
}

void GameplayScreensMediator::OnRegister() {
    MVCMediator::OnRegister();
    auto view = View();
    if (!view) return;
    // Fills the caption and clears the bar at once, without waiting for a level signal.
    OnLevelPrepare();
    _cheat = view->CheatLevelSuccess.AddListener([this] { OnCheatLevelSuccess(); });
    _started = LevelSignals->Started.AddListener([this] {
        // The view is fetched again on each signal, so a signal that arrives without one is
        // ignored.
        if (auto v = View()) v->OnLevelStarted();
    });
    _progressed = LevelSignals->Progressed.AddListener([this](float progress) {
        if (auto v = View()) v->OnLevelProgressed(progress);
    });
    _restart = LevelSignals->Restart.AddListener([this] {
        if (auto v = View()) v->OnLevelRestarted();
    });
}

void GameplayScreensMediator::OnRemove() {
    MVCMediator::OnRemove();
    if (auto view = View()) view->CheatLevelSuccess.RemoveListener(_cheat);
    // These listeners sit in the shared signals, not in the view, so they are detached even when
    // the view is gone. One left behind would keep a dangling this.
    LevelSignals->Started.RemoveListener(_started);
    LevelSignals->Progressed.RemoveListener(_progressed);
    LevelSignals->Restart.RemoveListener(_restart);
}

void GameplayScreensMediator::OnLevelPrepare() {
    if (auto view = View()) view->OnLevelPrepare(PlayerModel->GetCurrentLevel(), PlayerModel->IsPlayingBonusLevel());
}

void GameplayScreensMediator::OnCheatLevelSuccess() { LevelSignals->Success.Dispatch(); }

} // namespace game
