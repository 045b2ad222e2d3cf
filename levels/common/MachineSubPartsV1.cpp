/*
 * Poses the claw and saw for the arm. UpdateSubParts sets the claw angles directly when idle or
 * grabbed and hands a release to StartRelease, which opens the claw by tween; UpdateSaw handles
 * the blade and dust separately. _lastStatus makes a release start once, and _isReleasing keeps
 * the grabbed pose from overwriting the opening claw.
 */
#include "levels/common/MachineSubPartsV1.h"

#include "game/helpers/ExtensionMethods.h"
#include "levels/common/MachineGeometry.h"
#include "tween/Tween.h"

#include <algorithm>

namespace levels {

namespace {

// Only the X angle changes; the part keeps its own Y and Z.
void SetAngleX(engine::Transform* part, float x) {
    if (part == nullptr) return;
    engine::Vector3 euler = part->localEulerAngles();
    euler.x = x;
    part->SetLocalEulerAngles(euler);
}

tween::Tween TurnX(engine::Transform* part, float x, float duration) {
    // A missing part gives an empty tween.
    if (part == nullptr) return {};
    engine::Vector3 euler = part->localEulerAngles();
    euler.x = x;
    return tween::Tween::LocalRotate(*part, euler, duration);
}

} // namespace

engine::Vector3 MachineSubPartsV1::SawContactPosition() const {
    if (const engine::Transform* contact = _sawContactTransform.Get()) return contact->position();
    return transform()->position();
}

void MachineSubPartsV1::UpdateSubParts(Status status, float distance) {
    // Saved before being overwritten, so the Releasing case can tell the first request from
    // repeats. Another release can start only after a different status has been passed in.
    const Status last = _lastStatus;
    _lastStatus = status;
    switch (status) {
    case Status::Idle: {
        // Distances outside the range take the end poses: with limits 4 and 16, a distance of 2
        // counts as 4 (closed) and 20 as 16 (opened).
        const float d = std::clamp(distance, _minimumMappingDistance, _maxMappingDistance);
        const float min = _minimumMappingDistance;
        const float max = _maxMappingDistance;
        SetClaw(game::ExtensionMethods::Map(d, min, max, _crankClosedRotationX, _crankOpenedRotationX),
                game::ExtensionMethods::Map(d, min, max, _leftToothClosedRotationX, _leftToothOpenedRotationX),
                game::ExtensionMethods::Map(d, min, max, _rightToothClosedRotationX, _rightToothOpenedRotationX));
        break;
    }
    case Status::Releasing:
        // The arm asks every frame of its release; the opening starts once, when the release begins.
        if (last != Status::Releasing) StartRelease();
        break;
    case Status::Grabbed:
        // Skipped during the opening, whose tweens are turning the same parts.
        if (!_isReleasing) SetClaw(_crankClosedRotationX, _leftToothClosedRotationX, _rightToothClosedRotationX);
        break;
    }
}

// Both cranks share one angle, while the left and right teeth have their own.
void MachineSubPartsV1::SetClaw(float crank, float leftTooth, float rightTooth) {
    SetAngleX(_crankLeft.Get(), crank);
    SetAngleX(_crankRight.Get(), crank);
    SetAngleX(_toothTopLeft.Get(), leftTooth);
    SetAngleX(_toothBottomLeft.Get(), leftTooth);
    SetAngleX(_toothTopRight.Get(), rightTooth);
    SetAngleX(_toothBottomRight.Get(), rightTooth);
}

void MachineSubPartsV1::StartRelease() {
    _isReleasing = true;
    const std::pair<engine::Transform*, float> parts[] = {
        {_crankLeft.Get(), _crankOpenedRotationX},          {_crankRight.Get(), _crankOpenedRotationX},
        {_toothTopLeft.Get(), _leftToothOpenedRotationX},   {_toothBottomLeft.Get(), _leftToothOpenedRotationX},
        {_toothTopRight.Get(), _rightToothOpenedRotationX}, {_toothBottomRight.Get(), _rightToothOpenedRotationX}};
    for (const auto& [part, angle] : parts) {
        if (part == nullptr) continue;
        // Removes an older tween on the part, so that only the new one turns it.
        tween::Tween::KillTarget(part);
        tween::Tween opening = TurnX(part, angle, kReleaseSeconds);
        // All openings last equally long, so one completion callback is enough to mark the end.
        if (part == _toothBottomRight.Get()) {
            engine::Handle<MachineSubPartsV1> self(this);
            opening.OnComplete([self] {
                if (auto* parts = self.Get()) parts->_isReleasing = false;
            });
        }
    }
    // Without the bottom-right tooth nothing would ever end the release.
    if (_toothBottomRight.Get() == nullptr) _isReleasing = false;
}

void MachineSubPartsV1::UpdateSaw(Status status, float currentProgression, float maxProgression) {
    engine::Transform* saw = _sawTransform.Get();
    switch (status) {
    case Status::Grabbed:
        if (saw != nullptr) {
            saw->SetLocalEulerAngles({MachineGeometry::SawAngle(currentProgression, maxProgression, _sawClosedRotX, _sawOpenedRotX), 0, 0});
        }
        // Each cut step emits one burst, even without a saw transform.
        if (auto* dust = _vfxWoodenDust.Get()) dust->Emit(kDustPerCut);
        break;
    case Status::Idle:
        // Eases the blade back from wherever the last cut left it, ignoring the progress
        // arguments.
        if (saw != nullptr) TurnX(saw, _sawClosedRotX, kSawReturnSeconds);
        break;
    case Status::Releasing:
        break;
    }
}

} // namespace levels
