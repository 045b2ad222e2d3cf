#pragma once
#include "engine/Handle.h"
#include "game/screens/PanelView.h"
#include "game/screens/UIGameplayProgressBar.h"
#include "game/screens/ViewEvent.h"
#include "ui/Text.h"

#include <string>

namespace game {

// The in-level heads-up display: the level caption and the progress bar.
class GameplayScreensView : public PanelView {
public:
    GameplayScreensView();

    // "BONUS LEVEL" on a bonus level, else "LEVEL n".
    void UpdateCurrentLevelText(int currentLevel, bool isBonusLevel);
    void OnLevelPrepare(int currentLevel, bool isBonusLevel);
    void OnLevelStarted() { ClearProgressBar(); }
    void OnLevelRestarted() { ClearProgressBar(); }
    void OnLevelProgressed(float progress) { SetBarProgression(progress); }
    void ClearProgressBar();
    void SetBarProgression(float progress);
    // The cheat button's click.
    void ButtonCheatLevelSuccess();

    engine::Handle<UIGameplayProgressBar> _uiGameplayProgressBar;
    engine::Handle<ui::Text> _txtCurrentLevel;
    ViewEvent<> CheatLevelSuccess;

    template <class F> static void Fields(F& f) {
        PanelView::Fields(f);
        f.Field("_uiGameplayProgressBar", &GameplayScreensView::_uiGameplayProgressBar);
        f.Field("_txtCurrentLevel", &GameplayScreensView::_txtCurrentLevel);
    }
};

// "LEVEL n" ("BONUS LEVEL" for a bonus level), as every caption reads.
[[nodiscard]] std::string LevelCaption(int level, bool isBonusLevel = false);

} // namespace game
