/*
 * Writes the level caption and drives the progress bar through handles, so a missing text or bar
 * is skipped. Prepare, start and restart all clear the bar.
 */
#include "game/screens/GameplayScreensView.h"

namespace game {

// The number is ignored on a bonus level: (7, false) gives "LEVEL 7" and (7, true) gives "BONUS
// LEVEL".
std::string LevelCaption(int level, bool isBonusLevel) {
    return isBonusLevel ? std::string("BONUS LEVEL") : "LEVEL " + std::to_string(level);
}

GameplayScreensView::GameplayScreensView() {
    Expose("ButtonCheatLevelSuccess", &GameplayScreensView::ButtonCheatLevelSuccess);
}

void GameplayScreensView::UpdateCurrentLevelText(int currentLevel, bool isBonusLevel) {
    if (auto* text = _txtCurrentLevel.Get()) text->SetText(LevelCaption(currentLevel, isBonusLevel));
}

void GameplayScreensView::OnLevelPrepare(int currentLevel, bool isBonusLevel) {
    UpdateCurrentLevelText(currentLevel, isBonusLevel);
    ClearProgressBar();
}

void GameplayScreensView::ClearProgressBar() {
    if (auto* bar = _uiGameplayProgressBar.Get()) bar->Clear();
}

void GameplayScreensView::SetBarProgression(float progress) {
    // Sets just the bar's target, with no clamping here, so the caller must supply a value in the
    // bar's range.
    if (auto* bar = _uiGameplayProgressBar.Get()) bar->_targetProgressFillAmount = progress;
}

void GameplayScreensView::ButtonCheatLevelSuccess() { CheatLevelSuccess.Dispatch(); }

} // namespace game
