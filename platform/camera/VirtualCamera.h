#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace camera {

class CameraFraming;
class CameraNoise;

// A placement the rig's output camera can take. The enabled one with the
// highest priority is live; among equals, the one enabled last.
class VirtualCamera : public engine::Component {
public:
    int priority = 10;
    engine::Handle<engine::Transform> follow; // with a CameraFraming: kept in frame at its distance; else followed at the first offset
    engine::Handle<engine::Transform> lookAt; // turned to face it
    float fieldOfView = 60;                   // lens, vertical degrees

    void OnEnable() override;

    // The noise component on this object, or nullptr.
    [[nodiscard]] CameraNoise* Noise() const;
    // The framing component on this object, or nullptr.
    [[nodiscard]] CameraFraming* Framing() const;
    // Order of the last enabling, for ties of priority.
    [[nodiscard]] long activationOrder() const { return activation_; }
    // Moves this camera's transform after its follow and look-at targets.
    void UpdatePlacement();

    template <class F> static void Fields(F& f) {
        f.Field("priority", &VirtualCamera::priority);
        f.Field("follow", &VirtualCamera::follow);
        f.Field("lookAt", &VirtualCamera::lookAt);
        f.Field("fieldOfView", &VirtualCamera::fieldOfView);
    }

private:
    long activation_ = 0;
    const engine::Transform* offsetFrom_ = nullptr;
    engine::Vector3 followOffset_{0};
};

} // namespace camera
