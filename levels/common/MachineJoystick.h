#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "game/data/RD_GameStatus.h"
#include "levels/common/ViewEvent.h"

#include <memory>

namespace levels {

// The machine panels' in-scene joystick: a press on its collider starts a drag whose offset,
// as a fraction of the screen width, is reported every held frame and tilts the stick.
class MachineJoystick : public engine::Component {
public:
    static constexpr float kResetSeconds = 0.1f;

    int _joystickLayerMask = ~0;
    engine::Handle<engine::Transform> _joystickTransform;
    engine::Handle<engine::Transform> _joystickCollider;
    float _minAngleHorizontal = -30;
    float _maxAngleHorizontal = 30;
    float _minAngleVertical = -30;
    float _maxAngleVertical = 30;
    float _distanceWidthRate = 0.2f;
    std::shared_ptr<game::RD_GameStatus> GameStatus;

    ViewEvent<engine::Vector2> Movement; // deflection, length at most 1
    ViewEvent<> InputBegin;              // a drag started on the stick

    // Input on or off; off also ends the drag.
    void SetEnable(bool isEnabled);
    // Ends any drag and springs the stick back to rest.
    void Disable();
    void Update() override;

    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    [[nodiscard]] bool IsMoving() const { return _isMoving; }

    template <class F> static void Fields(F& f) {
        f.Field("_joystickLayerMask", &MachineJoystick::_joystickLayerMask);
        f.Field("_joystickTransform", &MachineJoystick::_joystickTransform);
        f.Field("_joystickCollider", &MachineJoystick::_joystickCollider);
        f.Field("_minAngleHorizontal", &MachineJoystick::_minAngleHorizontal);
        f.Field("_maxAngleHorizontal", &MachineJoystick::_maxAngleHorizontal);
        f.Field("_minAngleVertical", &MachineJoystick::_minAngleVertical);
        f.Field("_maxAngleVertical", &MachineJoystick::_maxAngleVertical);
        f.Field("_distanceWidthRate", &MachineJoystick::_distanceWidthRate);
        f.Field("GameStatus", &MachineJoystick::GameStatus);
    }

private:
    engine::Vector3 _firstPos{0};
    bool _isMoving = false;
    bool _isResetting = false;
    bool _isEnabled = true;
};

} // namespace levels
