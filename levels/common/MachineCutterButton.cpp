/*
 * Swings the cover by tween whenever the button is enabled or disabled.
 */
#include "levels/common/MachineCutterButton.h"

#include "tween/Tween.h"

namespace levels {

void MachineCutterButton::Open() { TurnCover(_openedRotationZ, _openingSpeed, tween::Ease::OutBack); }

void MachineCutterButton::Close() {
    // Repeats the base Close, which this override replaces.
    _isPushing = false;
    TurnCover(_closedRotationZ, _closingSpeed, tween::Ease::OutBounce);
}

void MachineCutterButton::TurnCover(float z, float duration, tween::Ease ease) {
    engine::Transform* cover = _glassHolderTransform.Get();
    if (cover == nullptr) return;
    // Stops a swing still under way, so quick toggling leaves one tween on the cover.
    tween::Tween::KillTarget(cover);
    engine::Vector3 euler = cover->localEulerAngles();
    euler.z = z;
    tween::Tween::LocalRotate(*cover, euler, duration).SetEase(ease);
}

} // namespace levels
