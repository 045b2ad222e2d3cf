#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "graphics/ParticleSystem.h"

namespace levels {

// The grab-and-cut arm's claw (cranks and teeth) and saw blade.
class MachineSubPartsV1 : public engine::Component {
public:
    enum class Status { Idle = 0, Releasing = 1, Grabbed = 2 };
    static constexpr float kReleaseSeconds = 0.5f;
    static constexpr float kSawReturnSeconds = 0.5f;
    static constexpr int kDustPerCut = 10;

    float _minimumMappingDistance = 4;
    float _maxMappingDistance = 16;
    engine::Handle<graphics::ParticleSystem> _vfxWoodenDust;
    float _crankClosedRotationX = 0;
    float _crankOpenedRotationX = 0;
    float _leftToothClosedRotationX = 0;
    float _leftToothOpenedRotationX = 0;
    float _rightToothClosedRotationX = 0;
    float _rightToothOpenedRotationX = 0;
    float _sawOpenedRotX = 0;
    float _sawClosedRotX = 0;
    engine::Handle<engine::Transform> _sawTransform;
    engine::Handle<engine::Transform> _sawContactTransform;
    engine::Handle<engine::Transform> _crankLeft;
    engine::Handle<engine::Transform> _toothTopLeft;
    engine::Handle<engine::Transform> _toothBottomLeft;
    engine::Handle<engine::Transform> _crankRight;
    engine::Handle<engine::Transform> _toothTopRight;
    engine::Handle<engine::Transform> _toothBottomRight;

    // World position of the saw's contact point (the component's own position without one).
    [[nodiscard]] engine::Vector3 SawContactPosition() const;
    // Idle: claw opened by the distance to the nearest tree; Releasing: opens over half a
    // second, started once per release; Grabbed: closed, unless a release is still opening.
    void UpdateSubParts(Status status, float distance = 0);
    // Grabbed: blade set by the cut progress, with dust; Idle: blade back to rest; Releasing: nothing.
    void UpdateSaw(Status status, float currentProgression, float maxProgression);

    [[nodiscard]] bool IsReleasing() const { return _isReleasing; }

    template <class F> static void Fields(F& f) {
        f.Field("_minimumMappingDistance", &MachineSubPartsV1::_minimumMappingDistance);
        f.Field("_maxMappingDistance", &MachineSubPartsV1::_maxMappingDistance);
        f.Field("_vfxWoodenDust", &MachineSubPartsV1::_vfxWoodenDust);
        f.Field("_crankClosedRotationX", &MachineSubPartsV1::_crankClosedRotationX);
        f.Field("_crankOpenedRotationX", &MachineSubPartsV1::_crankOpenedRotationX);
        f.Field("_leftToothClosedRotationX", &MachineSubPartsV1::_leftToothClosedRotationX);
        f.Field("_leftToothOpenedRotationX", &MachineSubPartsV1::_leftToothOpenedRotationX);
        f.Field("_rightToothClosedRotationX", &MachineSubPartsV1::_rightToothClosedRotationX);
        f.Field("_rightToothOpenedRotationX", &MachineSubPartsV1::_rightToothOpenedRotationX);
        f.Field("_sawOpenedRotX", &MachineSubPartsV1::_sawOpenedRotX);
        f.Field("_sawClosedRotX", &MachineSubPartsV1::_sawClosedRotX);
        f.Field("_sawTransform", &MachineSubPartsV1::_sawTransform);
        f.Field("_sawContactTransform", &MachineSubPartsV1::_sawContactTransform);
        f.Field("_crankLeft", &MachineSubPartsV1::_crankLeft);
        f.Field("_toothTopLeft", &MachineSubPartsV1::_toothTopLeft);
        f.Field("_toothBottomLeft", &MachineSubPartsV1::_toothBottomLeft);
        f.Field("_crankRight", &MachineSubPartsV1::_crankRight);
        f.Field("_toothTopRight", &MachineSubPartsV1::_toothTopRight);
        f.Field("_toothBottomRight", &MachineSubPartsV1::_toothBottomRight);
    }

private:
    void SetClaw(float crank, float leftTooth, float rightTooth);
    void StartRelease();

    bool _isReleasing = false;
    Status _lastStatus = Status::Idle;
};

} // namespace levels
