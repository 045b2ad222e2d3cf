/*
 * Slides the meta button in and out and raises LoadMeta on a click. The _enabled flag records the
 * side the button is heading for, so repeated calls to SlideIn or SlideOut have no effect.
 */
#include "meta/MetaButtonScreensView.h"

#include "framework/util/RectTweens.h"
#include "engine/GameObject.h"

namespace meta {

MetaButtonScreensView::MetaButtonScreensView() { Expose("OnClick_LoadMeta", &MetaButtonScreensView::OnClick_LoadMeta); }

// The panel record, the LoadMeta listeners and _enabled are not copied, so a copy starts
// unconnected and out.
MetaButtonScreensView::MetaButtonScreensView(const MetaButtonScreensView& other)
    : framework::MVCView(other),
      framework::IPanel(other),
      ui::Callable(other),
      _button(other._button),
      _parentRect(other._parentRect),
      _startPosX(other._startPosX),
      _endPosX(other._endPosX),
      _animationInDuration(other._animationInDuration),
      _animationOutDuration(other._animationOutDuration) {}

void MetaButtonScreensView::Init(int currentLevel) {
    ui::RectTransform* rect = _parentRect.Get();
    if (rect == nullptr) return;
    // Level 5 is still hidden; level 6 is the first to show the button.
    if (currentLevel <= 5) {
        rect->gameObject()->SetActive(false);
        return;
    }
    rect->gameObject()->SetActive(true);
    rect->SetAnchoredPosition({_startPosX, rect->anchoredPosition.y});
    // Cleared first because SlideIn returns at once when the flag is set, which would leave the
    // button at its start position.
    _enabled = false;
    SlideIn();
}

void MetaButtonScreensView::SlideIn() {
    if (_enabled) return;
    _enabled = true;
    SetButtonInteractable(true);
    // With the default values it moves from -175 to 145 in half a second, after a 0.3 second
    // delay, but takes clicks from the start.
    MoveTo(_endPosX, _animationInDuration, 0.3f, tween::Ease::OutBack);
}

void MetaButtonScreensView::SlideOut() {
    if (!_enabled) return;
    _enabled = false;
    SetButtonInteractable(false);
    MoveTo(_startPosX, _animationOutDuration, 0, tween::Ease::InBack);
}

void MetaButtonScreensView::OnClick_LoadMeta() {
    if (!_enabled) return; // a second quick click finds the button already going
    LoadMeta.Dispatch();
    SlideOut();
    SetButtonInteractable(false);
}

void MetaButtonScreensView::MoveTo(float x, float duration, float delay, tween::Ease ease) {
    ui::RectTransform* rect = _parentRect.Get();
    if (rect == nullptr) return;
    // A slide out may come while the slide in is still waiting or running; the old one is stopped
    // so they do not fight over x.
    tween::Tween::KillTarget(rect);
    framework::RectTweens::AnchorPosX(*rect, x, duration).SetDelay(delay).SetEase(ease);
}

void MetaButtonScreensView::SetButtonInteractable(bool interactable) {
    if (auto* button = _button.Get()) button->SetInteractable(interactable);
}

} // namespace meta
