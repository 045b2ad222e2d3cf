/*
 * Fills the offer from a level's entry, hides the refusal button and brings it back by a delayed
 * call. Clicks become view events until the refusal latches both buttons.
 */
#include "game/screens/FakeLevelUnlockedScreensView.h"

#include "engine/GameObject.h"

namespace game {

FakeLevelUnlockedScreensView::FakeLevelUnlockedScreensView() {
    Expose("OnGetIt", &FakeLevelUnlockedScreensView::OnGetIt);
    Expose("OnLoseIt", &FakeLevelUnlockedScreensView::OnLoseIt);
}

void FakeLevelUnlockedScreensView::SetAttributes(const FakeUnlock& fakeUnlock) {
    _clickedLostIt = false;
    if (auto* image = imgTool.Get()) image->SetSprite(fakeUnlock.FakeUnlockImageSprite);
    if (auto* text = txtTopic.Get()) text->SetText(fakeUnlock.FakeUnlockTopicText);
    if (auto* button = btnLoseIt.Get()) button->gameObject()->SetActive(false);
    // Without this, a second call after 2 s would leave the first timer running, and the button
    // would appear 1 s later instead of 3.
    _tweenContinueDelayed.Kill();
    // The lambda looks the button up through a handle when it fires, since the button may be gone
    // by then.
    engine::Handle<ui::Button> button = btnLoseIt;
    _tweenContinueDelayed = tween::Tween::DelayedCall(
        3,
        [button] {
            if (auto* b = button.Get()) b->gameObject()->SetActive(true);
        },
        true, LifetimeToken());
}

void FakeLevelUnlockedScreensView::OnGetIt() {
    if (_clickedLostIt) return; // the level is already loading
    GetIt.Dispatch();
}

void FakeLevelUnlockedScreensView::OnLoseIt() {
    if (_clickedLostIt) return;
    _clickedLostIt = true;
    LoseIt.Dispatch();
}

} // namespace game
