#pragma once
#include "game/screens/AnimatedPanelView.h"
#include "game/screens/ViewEvent.h"

namespace game {

// The bonus-level offer: play it after an advert, or play it at once.
class BonusLevelUnlockedScreensView : public AnimatedPanelView {
public:
    BonusLevelUnlockedScreensView();
    // Its advert guards a second request while the first is pending.
    void OnClick_PlayNow();
    // Loads at once: once per panel.
    void OnClick_SkipIt();

    ViewEvent<> PlayNow;
    ViewEvent<> SkipIt;

private:
    bool _skipClicked = false;
};

} // namespace game
