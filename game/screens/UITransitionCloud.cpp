/*
 * Slides a cloud between its authored place and a point 1500 units to its own side. Awake has to
 * run first, since it works out both positions that the later calls read. Each play snaps the
 * cloud to its starting end, then tweens only x.
 */
#include "game/screens/UITransitionCloud.h"

#include "framework/util/RectTweens.h"
#include "engine/Random.h"
#include "tween/Tween.h"

namespace game {

void UITransitionCloud::Awake() {
    if (!_rect) _rect.Reset(dynamic_cast<ui::RectTransform*>(transform()));
    ui::RectTransform* rect = _rect.Get();
    if (rect == nullptr) return;
    _inPosition = rect->anchoredPosition;
    // An authored x of 200 gives an outer x of 1700 on the right, -1300 on the left.
    _outPosition = {_inPosition.x + (_isRight ? 1500.0f : -1500.0f), _inPosition.y};
}

void UITransitionCloud::SetPositionImmediatelyToIn() {
    if (auto* rect = _rect.Get()) rect->SetAnchoredPosition(_inPosition);
}

void UITransitionCloud::SetPositionImmediatelyToOut() {
    if (auto* rect = _rect.Get()) rect->SetAnchoredPosition(_outPosition);
}

void UITransitionCloud::PlayTransitionIn() {
    SetPositionImmediatelyToOut();
    // A random cloud overwrites its authored delay on each play.
    if (_isRandom) _delay = engine::Random::Range(0.0f, 0.15f);
    SlideX(_inPosition.x, tween::Ease::OutBack);
}

void UITransitionCloud::PlayTransitionOut() {
    SetPositionImmediatelyToIn();
    if (_isRandom) _delay = engine::Random::Range(0.0f, 0.15f);
    SlideX(_outPosition.x, tween::Ease::InBack);
}

void UITransitionCloud::SlideX(float x, tween::Ease ease) {
    ui::RectTransform* rect = _rect.Get();
    if (rect == nullptr) return;
    framework::RectTweens::AnchorPosX(*rect, x, 0.85f).SetDelay(_delay).SetEase(ease);
}

} // namespace game
