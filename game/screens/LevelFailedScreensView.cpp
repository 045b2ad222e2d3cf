/*
 * Captions the lost level, shows or hides the skip button, and turns clicks into events. A restart
 * latches the panel against both buttons.
 */
#include "game/screens/LevelFailedScreensView.h"

#include "engine/GameObject.h"
#include "game/screens/GameplayScreensView.h"
#include "tween/Tween.h"

namespace game {

LevelFailedScreensView::LevelFailedScreensView() {
    Expose("OnClick_RestartLevel", &LevelFailedScreensView::OnClick_RestartLevel);
    Expose("OnClick_SkipLevel", &LevelFailedScreensView::OnClick_SkipLevel);
}

void LevelFailedScreensView::UpdateCurrentLevelText(int currentLevel, bool hasSkipLevelAbility) {
    // Passes no bonus flag, so the caption has the numbered form: level 4 reads "LEVEL 4".
    if (auto* text = _txtCurrentLevel.Get()) text->SetText(LevelCaption(currentLevel));
    ui::Button* skip = _skipLevelButton.Get();
    if (hasSkipLevelAbility) {
        // The tweens are found by their target, the button's transform, so no tween handle is
        // needed here.
        if (auto* tryAgain = _tryAgainButton.Get()) tween::Tween::KillTarget(tryAgain->transform());
        if (skip != nullptr) skip->gameObject()->SetActive(true);
    } else if (skip != nullptr) {
        skip->gameObject()->SetActive(false);
    }
}

void LevelFailedScreensView::OnClick_RestartLevel() {
    if (_restartClicked) return;
    // Set before the dispatch, so a click that arrives while listeners run is already refused.
    _restartClicked = true;
    RestartLevel.Dispatch();
}

void LevelFailedScreensView::OnClick_SkipLevel() {
    if (_restartClicked) return; // the level is already reloading
    SkipLevel.Dispatch();
}

} // namespace game
