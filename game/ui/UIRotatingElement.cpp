/*
 * Spins the widget while enabled.
 */
#include "game/ui/UIRotatingElement.h"

namespace game {

void UIRotatingElement::OnEnable() {
    _tween.Kill();
    // From angle 0 this is an even 36 degrees a second, then a jump back to the start.
    _tween = tween::Tween::LocalRotate(*transform(), {0.0f, 0.0f, 180.0f}, 5.0f, tween::RotateMode::Fast)
                 .SetEase(tween::Ease::Linear)
                 .SetLoops(-1, tween::LoopType::Restart)
                 .SetUnscaled()
                 .SetLink(this);
}

void UIRotatingElement::OnDisable() { _tween.Kill(); }

} // namespace game
