/*
 * Slides the button between a start and an end x position. EnableRewardButton sets the text, puts
 * the button back at the start and slides it in; a click or AnimateOut disables it and slides it
 * out. Both directions end in MoveTo, so a new slide replaces the one before.
 */
#include "meta/MetaExtraCurrencyButtonScreensView.h"

#include "framework/util/RectTweens.h"
#include "engine/GameObject.h"
#include "tween/Tween.h"

namespace meta {

MetaExtraCurrencyButtonScreensView::MetaExtraCurrencyButtonScreensView() {
    Expose("OnClick_GetExtraWood", &MetaExtraCurrencyButtonScreensView::OnClick_GetExtraWood);
}

// The copy takes the handles and slide values but leaves vo and GetExtraCurrency at their
// defaults, so a clone has no panel record and none of the original's listeners.
MetaExtraCurrencyButtonScreensView::MetaExtraCurrencyButtonScreensView(const MetaExtraCurrencyButtonScreensView& other)
    : framework::MVCView(other),
      framework::IPanel(other),
      ui::Callable(other),
      extraCurrencyAmountText(other.extraCurrencyAmountText),
      _button(other._button),
      _parentRect(other._parentRect),
      _startPosX(other._startPosX),
      _endPosX(other._endPosX),
      _animationInDuration(other._animationInDuration),
      _animationOutDuration(other._animationOutDuration) {}

void MetaExtraCurrencyButtonScreensView::EnableRewardButton(int extraCurrencyAmount) {
    if (auto* text = extraCurrencyAmountText.Get()) text->SetText("+" + std::to_string(extraCurrencyAmount));
    if (auto* rect = _parentRect.Get()) {
        // The old slide must stop first, or it would overwrite the jump to the start.
        tween::Tween::KillTarget(rect);
        rect->SetAnchoredPosition({_startPosX, rect->anchoredPosition.y});
    }
    AnimateIn();
}

void MetaExtraCurrencyButtonScreensView::AnimateIn() {
    if (auto* button = _button.Get()) button->SetInteractable(true);
    MoveTo(_endPosX, _animationInDuration, 0.3f, tween::Ease::OutBack);
}

void MetaExtraCurrencyButtonScreensView::AnimateOut(bool isImmediately) {
    if (auto* button = _button.Get()) button->SetInteractable(false);
    MoveTo(_startPosX, isImmediately ? 0.0f : _animationOutDuration, 0, tween::Ease::InBack);
}

void MetaExtraCurrencyButtonScreensView::OnClick_GetExtraWood() {
    GetExtraCurrency.Dispatch();
    AnimateOut(false);
}

void MetaExtraCurrencyButtonScreensView::MoveTo(float x, float duration, float delay, tween::Ease ease) {
    ui::RectTransform* rect = _parentRect.Get();
    if (rect == nullptr) return;
    // A slide still running would fight this one and could leave the button shown but disabled.
    tween::Tween::KillTarget(rect);
    // With both at zero, as in AnimateOut(true), the position is set within this call; otherwise a
    // tween does the move.
    if (duration <= 0 && delay <= 0) {
        rect->SetAnchoredPosition({x, rect->anchoredPosition.y});
        return;
    }
    framework::RectTweens::AnchorPosX(*rect, x, duration).SetDelay(delay).SetEase(ease);
}

} // namespace meta
