#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "graphics/ParticleSystem.h"
#include "levels/common/ViewEvent.h"

namespace levels {

// The rail saw's blade and wheels.
class MachineSubPartsV2 : public engine::Component {
public:
    enum class Status { Idle = 0, Cutting = 1, Fail = 2 };
    static constexpr float kSwingSeconds = 0.5f;
    static constexpr int kDustPerCut = 10;

    engine::Handle<graphics::ParticleSystem> _vfxWoodenDust;
    engine::Handle<engine::Transform> _sawTransform;
    engine::Handle<engine::Transform> _sawContactPoint;
    float _sawOpenedRotX = 0;
    float _sawClosedRotX = 0;
    float _sawFailedRotX = 130;
    float _wheelRotationSpeed = 180;
    engine::Handle<engine::Transform> _leftWheel;
    engine::Handle<engine::Transform> _rightWheel;

    ViewEvent<> OnFailAnimationFinished;

    // World position of the blade's contact point (the component's own position without one).
    [[nodiscard]] engine::Vector3 SawContactPosition() const;
    // Cutting: blade set by the cut progress, with dust; Fail: swing out and back, then report;
    // Idle: blade back to rest.
    void UpdateSaw(Status status, float currentProgression, float maxProgression);
    // Turns the wheels by the distance travelled along the rail.
    void UpdateWheels(float delta);

    template <class F> static void Fields(F& f) {
        f.Field("_vfxWoodenDust", &MachineSubPartsV2::_vfxWoodenDust);
        f.Field("_sawTransform", &MachineSubPartsV2::_sawTransform);
        f.Field("_sawContactPoint", &MachineSubPartsV2::_sawContactPoint);
        f.Field("_sawOpenedRotX", &MachineSubPartsV2::_sawOpenedRotX);
        f.Field("_sawClosedRotX", &MachineSubPartsV2::_sawClosedRotX);
        f.Field("_sawFailedRotX", &MachineSubPartsV2::_sawFailedRotX);
        f.Field("_wheelRotationSpeed", &MachineSubPartsV2::_wheelRotationSpeed);
        f.Field("_leftWheel", &MachineSubPartsV2::_leftWheel);
        f.Field("_rightWheel", &MachineSubPartsV2::_rightWheel);
    }
};

} // namespace levels
