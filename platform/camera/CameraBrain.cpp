/*
 * Drives the output camera from the virtual cameras once a frame. Enabling the component hooks
 * Step into the world's Camera phase, and disabling it removes the hook. Step picks the live
 * camera, starts or advances a blend when the choice changes, adds the live camera's noise and
 * writes the result to the transform and lens. The live and outgoing cameras are kept as handles,
 * since either may vanish between frames.
 */
#include "camera/CameraBrain.h"

#include "camera/CameraNoise.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace camera {

// Only the settings are copied. Blend state and hook id start fresh, so a copy never removes the
// original's hook.
CameraBrain::CameraBrain(const CameraBrain& other)
    : engine::Component(other), defaultBlendTime(other.defaultBlendTime), ignoreTimeScale(other.ignoreTimeScale) {}

void CameraBrain::OnEnable() {
    engine::World& world = engine::World::Current();
    hookWorld_ = world.serial();
    hookId_ = world.AddPhaseHook(engine::Phase::Camera, [this] { Step(); });
}

void CameraBrain::OnDisable() {
    engine::World* world = engine::World::CurrentOrNull();
    // A hook id means something only in the world that issued it, so the serial is compared before
    // removal.
    if (hookId_ != 0 && world != nullptr && world->serial() == hookWorld_) world->RemovePhaseHook(hookId_);
    hookId_ = 0;
}

CameraBrain* CameraBrain::First() {
    for (CameraBrain* brain : engine::World::Current().FindObjectsOfType<CameraBrain>())
        if (brain->enabled()) return brain;
    return nullptr;
}

engine::Camera* CameraBrain::OutputCamera() const { return GetComponent<engine::Camera>(); }

VirtualCamera* CameraBrain::ChooseLive() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* cam : engine::World::Current().FindObjectsOfType<VirtualCamera>()) {
        if (!cam->enabled()) continue;
        // Priority decides first: 20 beats 10 whatever the order. At equal priority the later
        // activation wins.
        if (best == nullptr || cam->priority > best->priority ||
            (cam->priority == best->priority && cam->activationOrder() > best->activationOrder()))
            best = cam;
    }
    return best;
}

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
    if (VirtualCamera* live = live_.Get(); live != nullptr && live->isActiveAndEnabled()) return live;
    return ChooseLive();
}

CameraBrain::Pose CameraBrain::PoseOf(const VirtualCamera& camera) {
    return {camera.transform()->position(), camera.transform()->rotation(), camera.fieldOfView};
}

void CameraBrain::Step() {
    engine::Transform* output = transform();
    engine::Camera* lens = OutputCamera();
    const float dt = ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();

    VirtualCamera* best = ChooseLive();
    if (best != live_.Get()) {
        // The very first live camera is cut to, as there is no earlier view to blend from.
        if (best != nullptr && hadLive_ && defaultBlendTime > 0) {
            // Blend from where the output is now; follow the old camera if it is still there and was settled.
            fromPose_ = {output->position(), output->rotation(), lens != nullptr ? lens->fieldOfView : 60};
            VirtualCamera* old = live_.Get();
            // When a blend is interrupted, the new one starts from the frozen output pose;
            // following the old camera would make the view jump.
            blendFrom_.Reset(blending_ || old == nullptr || !old->isActiveAndEnabled() ? nullptr : old);
            blending_ = true;
            blendElapsed_ = 0;
            blendDuration_ = defaultBlendTime;
        } else {
            blending_ = false;
        }
        live_.Reset(best);
    } else if (blending_) {
        blendElapsed_ += dt;
    }
    // With no camera to follow, the output stays where it is.
    if (best == nullptr) return;
    hadLive_ = true;

    best->UpdatePlacement();
    Pose pose = PoseOf(*best);
    if (blending_ && blendElapsed_ >= blendDuration_) blending_ = false;
    if (blending_) {
        Pose from = fromPose_;
        if (VirtualCamera* old = blendFrom_.Get(); old != nullptr && old->isActiveAndEnabled()) {
            old->UpdatePlacement();
            from = PoseOf(*old);
        }
        const float x = blendElapsed_ / blendDuration_;
        // Smoothstep: 0.5 s into a 2 s blend x is 0.25 and t is 0.0625 * 2.5, about 0.16.
        const float t = x * x * (3 - 2 * x);
        pose.position = engine::Lerp(from.position, pose.position, t);
        pose.rotation = engine::Quat::Slerp(from.rotation, pose.rotation, t);
        pose.fieldOfView = engine::Mathf::Lerp(from.fieldOfView, pose.fieldOfView, t);
    }
    // Noise is added after blending, so the incoming camera shakes at full strength from the
    // start. Its offset is turned into the camera's own axes.
    if (CameraNoise* noise = best->Noise(); noise != nullptr && noise->enabled()) {
        noise->Advance(dt);
        pose.position += pose.rotation * noise->PositionOffset();
        pose.rotation = pose.rotation * engine::Quat::Euler(noise->RotationOffset());
    }
    output->SetPositionAndRotation(pose.position, pose.rotation);
    if (lens != nullptr) lens->fieldOfView = pose.fieldOfView;
}

} // namespace camera
