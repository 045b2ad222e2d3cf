/*
 * Forwards the joystick's press as the desk's own event while enabled, and turns the desk towards
 * its target each frame.
 */
#include "levels/common/ControlPanelV1View.h"

#include "levels/common/MachineGeometry.h"

namespace levels {

void ControlPanelV1View::OnEnable() {
    MVCView::OnEnable();
    // The handler captures this view, which is why OnDisable clears it.
    if (auto* joystick = MachineJoystick.Get()) joystick->InputBegin.Set([this] { InputBegin(); });
}

void ControlPanelV1View::OnDisable() {
    MVCView::OnDisable();
    if (auto* joystick = MachineJoystick.Get()) joystick->InputBegin.Clear();
}

void ControlPanelV1View::Update() { FaceLookAt(); }

void ControlPanelV1View::FaceLookAt() {
    const engine::Transform* target = lookAt.Get();
    if (target == nullptr) return;
    const engine::Vector3 d = MachineGeometry::Flat(target->position() - transform()->position());
    // A zero vector has no direction to build a rotation from, so the current one stays.
    if (MachineGeometry::IsNearZero(d)) return;
    transform()->SetRotation(engine::Quat::LookRotation(d));
}

void ControlPanelV1View::CameraShake() {
    if (auto* shake = VirutalCameraShake.Get()) shake->Shake();
}

} // namespace levels
