/*
 * Connects the fake-unlock panel to a single level signal whose bool tells the buttons apart: true
 * for get, false for lose. Registration also fills the panel from the current level's scene entry.
 */
#include "game/screens/FakeLevelUnlockedScreensMediator.h"

#include "inject/Injector.h"

namespace game {

void FakeLevelUnlockedScreensMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(LevelSignals, PlayerModel, SceneModel);
}

void FakeLevelUnlockedScreensMediator::OnRegister() {
    MVCMediator::OnRegister();
    auto view = View();
    if (!view) return;
    _getIt = view->GetIt.AddListener([this] { LevelSignals->ShowFakeUnlockLevelWithRewared.Dispatch(true); });
    _loseIt = view->LoseIt.AddListener([this] { LevelSignals->ShowFakeUnlockLevelWithRewared.Dispatch(false); });
    view->SetAttributes(SceneModel->GetLevel(PlayerModel->GetCurrentLevel()).FakeUnlock);
}

void FakeLevelUnlockedScreensMediator::OnRemove() {
    MVCMediator::OnRemove();
    if (auto view = View()) {
        view->GetIt.RemoveListener(_getIt);
        view->LoseIt.RemoveListener(_loseIt);
        // Cancels the delayed call that SetAttributes started, so the refusal button is not
        // switched on after removal.
        view->Clear();
    }
}

} // namespace game
