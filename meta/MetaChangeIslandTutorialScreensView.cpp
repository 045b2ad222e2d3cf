/*
 * Drives the swipe hint: a marker that follows the selected island's dot, two arrows that grow
 * with a sideways pull, and a panel that opens by itself after three seconds. Init sets the dot
 * index and starts the two delayed calls; later events move the marker, scale the arrows or close
 * the panel. The closed flag is what stops the pending call from opening the panel. Scene objects
 * are reached through handles and checked for null before use, so a missing one skips its own
 * step.
 */
#include "meta/MetaChangeIslandTutorialScreensView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace meta {

namespace {

// Pull magnitudes up to and including this one hide both arrows.
constexpr float kArrowThreshold = 30;
// The magnitude at which the arrow reaches full size and its circle fades in.
constexpr float kFullPull = 100;

void ScaleTo(const engine::Handle<ui::RectTransform>& rect, float scale, float seconds) {
    ui::RectTransform* r = rect.Get();
    if (r == nullptr) return;
    // Ends the scale tween already running on this rect, so two of them don't write its scale at
    // once. SetTarget below is what lets the next call find this one.
    tween::Tween::KillTarget(r);
    tween::Tween::Scale(*r, scale, seconds).SetTarget(r).SetLink(r->gameObject());
}

} // namespace

// Copies the wired scene references only. The dot index, last pull, closed flag, delayed calls and
// vo start from their defaults, so a copy needs its own Init.
MetaChangeIslandTutorialScreensView::MetaChangeIslandTutorialScreensView(const MetaChangeIslandTutorialScreensView& other)
    : framework::MVCView(other),
      framework::IPanel(other),
      _tutorialParentRect(other._tutorialParentRect),
      _activeIslandDot(other._activeIslandDot),
      _islandDots(other._islandDots),
      _leftArrowRect(other._leftArrowRect),
      _rightArrowRect(other._rightArrowRect),
      _leftArrowCircleCanvasGroup(other._leftArrowCircleCanvasGroup),
      _rightArrowCircleCanvasGroup(other._rightArrowCircleCanvasGroup) {}

ui::RectTransform* MetaChangeIslandTutorialScreensView::Dot(int index) const {
    if (index < 0 || index >= static_cast<int>(_islandDots.size())) return nullptr; // no dot: the marker stays
    return _islandDots[static_cast<size_t>(index)].Get();
}

// Places the marker after one second and opens the hint after three. The index is stored first
// because the first call reads it when it fires, not when it is scheduled, and so picks up a swipe
// made in between.
void MetaChangeIslandTutorialScreensView::Init(bool hasNewIslandUnlocked, int selectedIslandIndex) {
    _currentDotIndex = selectedIslandIndex;
    engine::Handle<MetaChangeIslandTutorialScreensView> self(this);
    _delayedCallRef01 = tween::Tween::DelayedCall(1.0f, [self] {
        auto* view = self.Get();
        if (view == nullptr) return;
        ui::RectTransform* marker = view->_activeIslandDot.Get();
        ui::RectTransform* dot = view->Dot(view->_currentDotIndex);
        if (marker != nullptr && dot != nullptr) marker->SetAnchoredPosition(dot->anchoredPosition);
    }, true, LifetimeToken());
    _delayedCallRef02 = tween::Tween::DelayedCall(3.0f, [self] {
        auto* view = self.Get();
        if (view != nullptr && !view->_hasTutorialClosedExplicitly) view->OpenTutorial();
    }, true, LifetimeToken());
    // Hides the panel for now without setting the closed flag, so the three-second call can still
    // open it.
    if (hasNewIslandUnlocked) CloseTutorial();
}

void MetaChangeIslandTutorialScreensView::HideArrows() {
    ScaleTo(_leftArrowRect, 0, 0.3f);
    ScaleTo(_rightArrowRect, 0, 0.3f);
}

// Left steps the index down and the other direction steps it up, held between 0 and the last dot.
// With three dots and index 2, a step up gives min(3, 2) = 2. With no dots the index is 0, Dot
// returns null and the marker stays put.
void MetaChangeIslandTutorialScreensView::OnSwiped(Enums::SwipeDirection direction) {
    try {
        _hasTutorialClosedExplicitly = true;
        HideArrows();
        if (direction == Enums::SwipeDirection::Left) _currentDotIndex = std::max(_currentDotIndex - 1, 0);
        else _currentDotIndex = std::min(_currentDotIndex + 1, std::max(static_cast<int>(_islandDots.size()) - 1, 0));
        ui::RectTransform* marker = _activeIslandDot.Get();
        ui::RectTransform* dot = Dot(_currentDotIndex);
        if (marker == nullptr || dot == nullptr) return;
        engine::Handle<ui::RectTransform> m(marker);
        // The getter and setter hold a handle and resolve it on each call, so the tween doesn't
        // keep a raw pointer to the marker.
        tween::Tween::ToVector2([m] { return m ? m->anchoredPosition : engine::Vector2{}; },
                                [m](const engine::Vector2& p) {
                                    if (auto* r = m.Get()) r->SetAnchoredPosition(p);
                                },
                                dot->anchoredPosition, 0.6f)
            .SetDelay(0.15f)
            .SetLink(marker->gameObject());
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
}

void MetaChangeIslandTutorialScreensView::OnSwipeCancelled() { HideArrows(); }

// Takes a signed pull: the sign picks the arrow, with zero counted as right, and the magnitude
// sets its size. A magnitude equal to the last one returns early, so a held drag doesn't restart
// the tweens.
void MetaChangeIslandTutorialScreensView::OnSetGestureArrows(float value) {
    const float m = std::abs(value);
    if (m == _tempGestureArrowsValue) return;
    _tempGestureArrowsValue = m;
    const bool right = value >= 0;
    if (m <= kArrowThreshold) {
        HideArrows();
        return;
    }
    CloseTutorial();
    const auto& shown = right ? _rightArrowRect : _leftArrowRect;
    const auto& hidden = right ? _leftArrowRect : _rightArrowRect;
    const auto& circle = right ? _rightArrowCircleCanvasGroup : _leftArrowCircleCanvasGroup;
    ScaleTo(hidden, 0, 0.3f);
    if (ui::CanvasGroup* group = circle.Get()) {
        tween::Tween::KillTarget(group);
        // Only a magnitude of exactly 100 fades the circle in; other values above the threshold
        // reset it to transparent.
        if (m == kFullPull) {
            engine::Handle<ui::CanvasGroup> g(group);
            tween::Tween::To([g] { return g ? g->alpha : 0.0f; },
                             [g](float a) {
                                 if (auto* c = g.Get()) c->alpha = a;
                             },
                             1.0f, 0.3f)
                .SetTarget(group)
                .SetLink(group->gameObject());
        } else {
            group->alpha = 0;
        }
    }
    if (ui::RectTransform* arrow = shown.Get()) {
        // Stops a hide tween still running on this arrow, which would otherwise overwrite the
        // scale set below.
        tween::Tween::KillTarget(arrow);
        // Grows from 0.6 towards 1: a pull of 50 gives 0.6 + 0.4 * 50 / 100 = 0.8, and pulls above
        // 100 are clamped to 1.
        const float scale = 0.6f + 0.4f * std::clamp(m, 0.0f, kFullPull) / kFullPull;
        arrow->localScale = {scale, scale, scale};
    }
}

void MetaChangeIslandTutorialScreensView::OnBuildProgressed(int) {
    CloseTutorial();
    // Keeps the pending three-second call from reopening the panel after the player has built
    // something.
    _hasTutorialClosedExplicitly = true;
}

void MetaChangeIslandTutorialScreensView::OnCustomizationOpened() {
    CloseTutorial();
    _hasTutorialClosedExplicitly = true;
}

void MetaChangeIslandTutorialScreensView::OpenTutorial() {
    if (auto* r = _tutorialParentRect.Get()) r->gameObject()->SetActive(true);
}

void MetaChangeIslandTutorialScreensView::CloseTutorial() {
    if (auto* r = _tutorialParentRect.Get()) r->gameObject()->SetActive(false);
}

bool MetaChangeIslandTutorialScreensView::IsTutorialOpen() const {
    const auto* r = _tutorialParentRect.Get();
    return r != nullptr && r->gameObject()->activeSelf();
}

// Drops both pending calls. Init is what schedules them, so enabling the view again doesn't bring
// them back.
void MetaChangeIslandTutorialScreensView::OnDisable() {
    _delayedCallRef01.Kill();
    _delayedCallRef02.Kill();
    MVCView::OnDisable();
}

void MetaChangeIslandTutorialScreensView::OnDestroy() {
    _delayedCallRef01.Kill();
    _delayedCallRef02.Kill();
    MVCView::OnDestroy();
}

} // namespace meta
