/*
 * Pulses the scale while enabled, clearing the transform's tweens at both ends, including those
 * started by other code.
 */
#include "game/ui/UIBreathingElement.h"

#include "tween/Tween.h"

namespace game {

void UIBreathingElement::OnEnable() {
    tween::Tween::KillTarget(transform());
    tween::Tween::Scale(*transform(), _scaleAmount, _scaleDuration).SetLoops(-1, tween::LoopType::Yoyo).SetLink(this);
}

void UIBreathingElement::OnDisable() { tween::Tween::KillTarget(transform()); }

} // namespace game
