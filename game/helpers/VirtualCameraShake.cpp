/*
 * Starts a shake by raising both noise gains and schedules a delayed call that zeroes them.
 */
#include "game/helpers/VirtualCameraShake.h"

#include "camera/CameraNoise.h"
#include "camera/VirtualCamera.h"
#include "tween/Tween.h"

namespace game {

void VirtualCameraShake::Start() { (void)Noise(); }

camera::CameraNoise* VirtualCameraShake::Noise() {
    // Cached after the first successful lookup; while empty, each call tries again, so a camera
    // set after Start still works.
    if (!_noise && virtualCamera) _noise.Reset(virtualCamera->Noise());
    return _noise.Get();
}

void VirtualCameraShake::Shake() {
    camera::CameraNoise* noise = Noise();
    if (noise == nullptr) return;
    noise->amplitudeGain = 1;
    noise->frequencyGain = 1;
    // The delayed call looks the noise up again through this handle.
    engine::Handle<camera::CameraNoise> target(noise);
    tween::Tween::DelayedCall(
        kShakeSeconds,
        [target] {
            if (auto* n = target.Get()) {
                n->amplitudeGain = 0;
                n->frequencyGain = 0;
            }
        },
        true, LifetimeToken());
}

} // namespace game
