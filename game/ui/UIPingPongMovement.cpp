/*
 * Puts the rectangle at its start position, then loops it to the end position and back.
 */
#include "game/ui/UIPingPongMovement.h"

#include "framework/util/RectTweens.h"
#include "tween/Tween.h"

namespace game {

void UIPingPongMovement::Start() {
    ui::RectTransform* rect = _targetRect.Get();
    if (rect == nullptr) return;
    rect->SetAnchoredPosition(_startPos);
    // _speed is a duration: 2 moves slower than 1.
    framework::RectTweens::AnchorPos(*rect, _endPos, _speed).SetDelay(_delay).SetEase(_easeType).SetLoops(-1, tween::LoopType::Yoyo);
}

} // namespace game
