/*
 * Turns the two named clicks into view events, with one latch that silences both buttons after a
 * skip.
 */
#include "game/screens/BonusLevelUnlockedScreensView.h"

namespace game {

BonusLevelUnlockedScreensView::BonusLevelUnlockedScreensView() {
    Expose("OnClick_PlayNow", &BonusLevelUnlockedScreensView::OnClick_PlayNow);
    Expose("OnClick_SkipIt", &BonusLevelUnlockedScreensView::OnClick_SkipIt);
}

void BonusLevelUnlockedScreensView::OnClick_PlayNow() {
    if (_skipClicked) return;
    // Leaves the latch alone, so skip still works after this click.
    PlayNow.Dispatch();
}

void BonusLevelUnlockedScreensView::OnClick_SkipIt() {
    if (_skipClicked) return;
    _skipClicked = true;
    SkipIt.Dispatch();
}

} // namespace game
