/*
 * Poses the saw blade and turns the wheels through handles that may be empty, in which case the
 * part is skipped or a fallback is used. Cutting sets the blade angle directly from progress,
 * while failing and idling stop the blade's current tween and start a new one. A failed cut ends
 * by raising OnFailAnimationFinished.
 */
#include "levels/common/MachineSubPartsV2.h"

#include "levels/common/MachineGeometry.h"
#include "tween/Tween.h"

namespace levels {

engine::Vector3 MachineSubPartsV2::SawContactPosition() const {
    if (const engine::Transform* contact = _sawContactPoint.Get()) return contact->position();
    return transform()->position();
}

void MachineSubPartsV2::UpdateSaw(Status status, float currentProgression, float maxProgression) {
    engine::Transform* saw = _sawTransform.Get();
    switch (status) {
    case Status::Cutting:
        if (saw != nullptr) {
            saw->SetLocalEulerAngles({MachineGeometry::SawAngle(currentProgression, maxProgression, _sawClosedRotX, _sawOpenedRotX), 0, 0});
        }
        if (auto* dust = _vfxWoodenDust.Get()) dust->Emit(kDustPerCut);
        break;
    case Status::Fail: {
        // With no blade to swing, the end is reported at once, so a subscriber waiting for it
        // still hears it.
        if (saw == nullptr) {
            OnFailAnimationFinished();
            break;
        }
        tween::Tween::KillTarget(saw);
        // The callbacks run later, so they hold handles and look the objects up again instead of
        // keeping raw pointers.
        engine::Handle<MachineSubPartsV2> self(this);
        engine::Handle<engine::Transform> blade(saw);
        const float closed = _sawClosedRotX;
        // Two swings of 0.5 s, out and back, so the report comes about 1 s after the call.
        tween::Tween::LocalRotateQuaternion(*saw, engine::Quat::Euler(_sawFailedRotX, 0, 0), kSwingSeconds).OnComplete([self, blade, closed] {
            engine::Transform* t = blade.Get();
            if (t == nullptr) return;
            tween::Tween::LocalRotateQuaternion(*t, engine::Quat::Euler(closed, 0, 0), kSwingSeconds).OnComplete([self] {
                if (auto* parts = self.Get()) parts->OnFailAnimationFinished();
            });
        });
        break;
    }
    case Status::Idle:
        if (saw != nullptr) {
            tween::Tween::KillTarget(saw);
            tween::Tween::LocalRotateQuaternion(*saw, engine::Quat::Euler(_sawClosedRotX, 0, 0), kSwingSeconds);
        }
        break;
    }
}

void MachineSubPartsV2::UpdateWheels(float delta) {
    // A delta of 0.5 at the default speed of 180 gives 90 degrees; a negative delta reverses both
    // wheels.
    const float degrees = delta * _wheelRotationSpeed;
    if (auto* left = _leftWheel.Get()) left->Rotate(engine::Vector3(0, -1, 0), degrees, engine::Transform::Space::Self);
    if (auto* right = _rightWheel.Get()) right->Rotate(engine::Vector3(0, 1, 0), degrees, engine::Transform::Space::Self);
}

} // namespace levels
