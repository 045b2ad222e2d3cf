#pragma once
#include "engine/Handle.h"
#include "game/screens/AnimatedPanelView.h"
#include "game/screens/ViewEvent.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace game {

// The lost-level screen: try again, or skip where the level allows it.
class LevelFailedScreensView : public AnimatedPanelView {
public:
    LevelFailedScreensView();

    // "LEVEL n"; with the skip offered, the try-again button stands still.
    void UpdateCurrentLevelText(int currentLevel, bool hasSkipLevelAbility);
    // Try again: once per panel, so a double tap loads the level once.
    void OnClick_RestartLevel();
    // Skip: its advert guards a second request while the first is pending.
    void OnClick_SkipLevel();

    ViewEvent<> RestartLevel;
    ViewEvent<> SkipLevel;
    engine::Handle<ui::Text> _txtCurrentLevel;
    engine::Handle<ui::Button> _tryAgainButton;
    engine::Handle<ui::Button> _skipLevelButton;

    template <class F> static void Fields(F& f) {
        AnimatedPanelView::Fields(f);
        f.Field("_txtCurrentLevel", &LevelFailedScreensView::_txtCurrentLevel);
        f.Field("_tryAgainButton", &LevelFailedScreensView::_tryAgainButton);
        f.Field("_skipLevelButton", &LevelFailedScreensView::_skipLevelButton);
    }

private:
    bool _restartClicked = false;
};

} // namespace game
