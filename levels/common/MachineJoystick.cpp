/*
 * Turns a mouse drag into a deflection of length 0 to 1, sent through Movement, and tilts the
 * stick to match. A press on the collider stores the start point, later frames measure from it,
 * and release or disabling ends the drag through Disable.
 */
#include "levels/common/MachineJoystick.h"

#include "engine/Input.h"
#include "levels/common/MachinePointer.h"
#include "tween/Tween.h"

namespace levels {

void MachineJoystick::SetEnable(bool isEnabled) {
    _isEnabled = isEnabled;
    if (!isEnabled) Disable();
}

void MachineJoystick::Disable() {
    _firstPos = engine::Vector3(0);
    _isMoving = false;
    engine::Transform* stick = _joystickTransform.Get();
    // A reset already running is left to finish.
    if (_isResetting || stick == nullptr) return;
    _isResetting = true;
    engine::Handle<MachineJoystick> self(this);
    tween::Tween::LocalRotateQuaternion(*stick, engine::Quaternion(1, 0, 0, 0), kResetSeconds).OnComplete([self] {
        if (auto* joystick = self.Get()) joystick->_isResetting = false;
    });
}

void MachineJoystick::Update() {
    if ((GameStatus && GameStatus->IsBlocking()) || !_isEnabled) return;
    if (engine::Input::GetMouseButtonDown(0) && MachinePointer::Hits(_joystickLayerMask, _joystickCollider.Get())) {
        InputBegin();
        _firstPos = engine::Input::mousePosition();
        _isMoving = true;
    }
    // Runs before the drag step, so the release frame sends no Movement.
    if (engine::Input::GetMouseButtonUp(0)) Disable();
    if (!_isMoving) return;

    const engine::Vector3 pointer = engine::Input::mousePosition();
    engine::Vector2 d(pointer.x - _firstPos.x, pointer.y - _firstPos.y);
    const float range = _distanceWidthRate * static_cast<float>(engine::Screen::width());
    if (range <= 0) return;
    // With a width of 1000 and a rate of 0.2 the range is 200: a drag of 100 gives 0.5, and 300 is
    // cut to 1.
    if (glm::length(d) > range) d = glm::normalize(d) * range;
    d /= range;
    Movement(d);
    if (engine::Transform* stick = _joystickTransform.Get()) {
        // Shifts -1..1 to 0..1 for Lerp, so a centred stick gets the middle angle.
        const engine::Vector2 u = (d + engine::Vector2(1, 1)) * 0.5f;
        stick->SetLocalEulerAngles({engine::Mathf::Lerp(_minAngleHorizontal, _maxAngleHorizontal, u.x), 0,
                                    engine::Mathf::Lerp(_minAngleVertical, _maxAngleVertical, u.y)});
    }
}

} // namespace levels
