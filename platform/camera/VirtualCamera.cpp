/*
 * Places a virtual camera from its targets, position first, because the look-at direction is
 * measured from the new position.
 */
#include "camera/VirtualCamera.h"

#include "camera/CameraFraming.h"
#include "camera/CameraNoise.h"

namespace camera {
namespace {
// Shared by all virtual cameras; it is raised before use, so 0 means never enabled.
long activations = 0;
} // namespace

void VirtualCamera::OnEnable() { activation_ = ++activations; }

CameraNoise* VirtualCamera::Noise() const { return GetComponent<CameraNoise>(); }

CameraFraming* VirtualCamera::Framing() const { return GetComponent<CameraFraming>(); }

void VirtualCamera::UpdatePlacement() {
    engine::Transform* self = transform();
    if (const engine::Transform* target = follow.Get()) {
        if (const CameraFraming* framing = Framing()) {
            self->SetPosition(target->position() - self->forward() * framing->cameraDistance);
        } else {
            // The offset is measured once per target and then kept; a new target measures it
            // afresh.
            if (offsetFrom_ != target) {
                offsetFrom_ = target;
                followOffset_ = self->position() - target->position();
            }
            self->SetPosition(target->position() + followOffset_);
        }
    }
    if (const engine::Transform* target = lookAt.Get()) {
        const engine::Vector3 to = target->position() - self->position();
        // Too close to give a direction, so the old rotation stays.
        if (engine::Magnitude(to) > 1e-5f) self->SetRotation(engine::Quat::LookRotation(to));
    }
}

} // namespace camera
