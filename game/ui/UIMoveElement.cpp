/*
 * Loops the anchored position between where the widget stands on enabling and finishPosition,
 * until it is disabled.
 */
#include "game/ui/UIMoveElement.h"

#include "framework/util/RectTweens.h"
#include "engine/Handle.h"
#include "ui/RectTransform.h"

namespace game {

void UIMoveElement::OnEnable() {
    // Ends the earlier loop before its handle is overwritten below.
    _tween.Kill();
    auto* rect = dynamic_cast<ui::RectTransform*>(transform());
    if (rect == nullptr) return;
    // The z of finishPosition is dropped.
    _tween = framework::RectTweens::AnchorPos(*rect, {finishPosition.x, finishPosition.y}, totalScaleAnimDuration)
                 .SetEase(tween::Ease::Linear)
                 .SetLoops(-1, tween::LoopType::Yoyo)
                 .SetUnscaled()
                 .SetLink(this);
}

void UIMoveElement::OnDisable() { _tween.Kill(); }

} // namespace game
