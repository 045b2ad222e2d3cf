/*
 * Loops the scale between its value on enabling and maxScale, killing the held tween before a
 * restart and on disabling.
 */
#include "game/ui/UIScaleElement.h"

namespace game {

void UIScaleElement::OnEnable() {
    _tween.Kill();
    _tween = tween::Tween::Scale(*transform(), maxScale, totalScaleAnimDuration)
                 .SetEase(tween::Ease::Linear)
                 .SetLoops(-1, tween::LoopType::Yoyo)
                 .SetUnscaled()
                 .SetLink(this);
}

void UIScaleElement::OnDisable() { _tween.Kill(); }

} // namespace game
