/*
 * Turns mouse input into Pushed events and slides the button between two local positions, with
 * _isPushing linking both.
 */
#include "levels/common/MachineButton.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "levels/common/MachinePointer.h"

namespace levels {

void MachineButton::SetEnable(bool isEnabled) {
    _isEnabled = isEnabled;
    if (isEnabled) Open();
    else Close();
}

void MachineButton::Update() {
    // Blocking freezes the slide too.
    if ((GameStatus && GameStatus->IsBlocking()) || !_isEnabled) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        if (MachinePointer::Hits(_buttonLayerMask, _buttonCollider.Get())) _isPushing = true;
        if (Type == PushedType::Down && _isPushing) Pushed();
    } else if (engine::Input::GetMouseButton(0)) {
        // Starts on the frame after the press.
        if (Type == PushedType::Hold && _isPushing) Pushed();
    } else {
        // The pointer may have left the button by now.
        if (engine::Input::GetMouseButtonUp(0) && Type == PushedType::Up && _isPushing) Pushed();
        _isPushing = false;
    }
    if (engine::Transform* button = _buttonTransform.Get()) {
        const engine::Vector3 goal = _isPushing ? _targetPosition : _startPosition;
        // Speed 10 over 0.02 s closes a fifth of the remaining gap.
        button->localPosition += (goal - button->localPosition) * engine::Mathf::Clamp01(_animationSpeed * engine::Time::deltaTime());
    }
}

} // namespace levels
