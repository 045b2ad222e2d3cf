#pragma once
#include "camera/VirtualCamera.h"

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>

namespace camera {

// The rig's output: sits beside the engine Camera and, in every frame's Camera
// phase, places it where the live virtual camera is. A change of live camera
// blends (ease in-out) over defaultBlendTime seconds of real time by default,
// so that waiting out a blend in real time lands on its end.
class CameraBrain : public engine::Component {
public:
    CameraBrain() = default;
    CameraBrain(const CameraBrain& other);

    float defaultBlendTime = 2;
    bool ignoreTimeScale = true; // blends and noise run on real time

    void OnEnable() override;
    void OnDisable() override;

    // The first active rig output of the world, or nullptr.
    [[nodiscard]] static CameraBrain* First();
    // The live virtual camera (chosen now if the rig has not run yet), or nullptr.
    [[nodiscard]] VirtualCamera* ActiveVirtualCamera() const;
    // Whether a blend between two virtual cameras is under way.
    [[nodiscard]] bool IsBlending() const { return blending_; }
    // The engine camera this rig drives (rays and projections are cast from it).
    [[nodiscard]] engine::Camera* OutputCamera() const;
    // One step of the rig: choose the live camera, blend, shake, place the output.
    void Step();

    template <class F> static void Fields(F& f) {
        f.Field("defaultBlendTime", &CameraBrain::defaultBlendTime);
        f.Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
    }

private:
    struct Pose {
        engine::Vector3 position{0};
        engine::Quaternion rotation{1, 0, 0, 0};
        float fieldOfView = 60;
    };
    [[nodiscard]] static Pose PoseOf(const VirtualCamera& camera);
    [[nodiscard]] VirtualCamera* ChooseLive() const;

    engine::Handle<VirtualCamera> live_;
    engine::Handle<VirtualCamera> blendFrom_;
    Pose fromPose_;
    bool hadLive_ = false;
    bool blending_ = false;
    float blendElapsed_ = 0;
    float blendDuration_ = 0;
    int hookId_ = 0;
    uint64_t hookWorld_ = 0;
};

} // namespace camera
