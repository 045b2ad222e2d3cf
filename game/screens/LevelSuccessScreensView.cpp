/*
 * Shows the won reward, then starts its flight and counts the label down to zero after a delay.
 * Init sets up the first reward and holds back the continue button, while EarnExtraWood reuses the
 * same animation for the extra one. Clicks and the flight leave as events for a listener to act
 * on. Two stored tweens hold the pending delays, and Clear cancels them.
 */
#include "game/screens/LevelSuccessScreensView.h"

#include "engine/GameObject.h"
#include "game/screens/GameplayScreensView.h"

namespace game {

LevelSuccessScreensView::LevelSuccessScreensView() {
    Expose("OnClick_NextLevel", &LevelSuccessScreensView::OnClick_NextLevel);
    Expose("OnClick_ClaimExtraReward", &LevelSuccessScreensView::OnClick_ClaimExtraReward);
}

void LevelSuccessScreensView::UpdateCurrentLevelText(int currentLevel) {
    if (auto* text = _txtCurrentLevel.Get()) text->SetText(LevelCaption(currentLevel));
}

void LevelSuccessScreensView::Animate(float delay, int currencyRewardAmount) {
    if (auto* text = _txtCurrencyRewardAmount.Get()) text->SetText(std::to_string(currencyRewardAmount));
    // Both rewards share this tween, so a new call replaces a delay still pending and only the
    // newer amount then flies.
    _tweenAnimateSoftCurrency.Kill();
    engine::Handle<ui::Text> amountText = _txtCurrencyRewardAmount;
    _tweenAnimateSoftCurrency = tween::Tween::DelayedCall(
        delay,
        [this, amountText, currencyRewardAmount] {
            // Sent before the label is checked, so the flight starts even when there is no amount
            // text.
            StartCurrencyAdditionAnimation.Dispatch(currencyRewardAmount);
            ui::Text* text = amountText.Get();
            if (text == nullptr) return;
            // Counts from the amount to 0 over 1 s, so a reward of 50 runs from 50 down to 0. The
            // link ties the counter to the text, as no member holds it.
            tween::Tween::Counter(currencyRewardAmount, 0, 1.0f,
                                  [amountText](const std::string& value) {
                                      if (auto* t = amountText.Get()) t->SetText(value);
                                  },
                                  true)
                .SetTarget(text)
                .SetLink(text);
        },
        true, LifetimeToken());
}

void LevelSuccessScreensView::Init(int currencyRewardAmount, int currentLevel) {
    UpdateCurrentLevelText(currentLevel);
    // The delay of 2 s plus the 1 s count ends at 3 s, just when the continue button is due.
    Animate(2, currencyRewardAmount);
    if (auto* claim = _btnClaimExtraCoins.Get()) claim->gameObject()->SetActive(true);
    if (auto* next = _btnContinue.Get()) {
        next->SetInteractable(true);
        next->gameObject()->SetActive(false);
    }
    _tweenContinueDelayed.Kill();
    engine::Handle<ui::Button> button = _btnContinue;
    // The button is looked up when the call fires, so one destroyed within the 3 s is skipped.
    _tweenContinueDelayed = tween::Tween::DelayedCall(
        3,
        [button] {
            if (auto* b = button.Get()) b->gameObject()->SetActive(true);
        },
        true, LifetimeToken());
}

void LevelSuccessScreensView::EarnExtraWood(int currencyRewardAmount) {
    if (auto* claim = _btnClaimExtraCoins.Get()) claim->gameObject()->SetActive(false);
    // A delay of 0 sends the extra amount down the same path as the first reward.
    Animate(0, currencyRewardAmount);
}

void LevelSuccessScreensView::OnClick_NextLevel() {
    if (_nextClicked) return;
    // Latched before the dispatch, so a second tap cannot send Next again even if the button is
    // missing and cannot be disabled.
    _nextClicked = true;
    if (auto* next = _btnContinue.Get()) next->SetInteractable(false);
    Next.Dispatch();
}

void LevelSuccessScreensView::OnClick_ClaimExtraReward() { ClaimExtra.Dispatch(); }

void LevelSuccessScreensView::Clear() {
    // A countdown that is already running is not stopped here; its link to the text governs it.
    _tweenAnimateSoftCurrency.Kill();
    _tweenContinueDelayed.Kill();
}

} // namespace game
