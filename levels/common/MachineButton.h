/*
 * Declares a push button whose press state is shared with subclasses. SetEnable stores the flag
 * and calls the virtual Open or Close, which subclasses override to add movement; Update then
 * reports pushes through Pushed.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "game/data/RD_GameStatus.h"
#include "levels/common/PushedType.h"
#include "levels/common/ViewEvent.h"

#include <memory>

namespace levels {

// An in-scene push button of the machine panels: reports pushes by its type and sinks while pushed.
class MachineButton : public engine::Component {
public:
    int _buttonLayerMask = ~0;
    engine::Handle<engine::Transform> _buttonTransform;
    // Compared with the transform of the collider the pointer ray hits, so it must be the one
    // carrying the collider.
    engine::Handle<engine::Transform> _buttonCollider;
    // Rest and pushed positions, both in the button's local space.
    engine::Vector3 _startPosition{0};
    engine::Vector3 _targetPosition{0};
    float _animationSpeed = 10;
    // May be null, in which case nothing blocks the button.
    std::shared_ptr<game::RD_GameStatus> GameStatus;
    PushedType Type = PushedType::Down;

    ViewEvent<> Pushed;

    // Input on (opens) or off (closes).
    void SetEnable(bool isEnabled);
    virtual void Open() {}
    // Overrides must clear the push too, because a disabled Update never reaches the code that
    // does.
    virtual void Close() { _isPushing = false; }
    void Update() override;

    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    [[nodiscard]] bool IsPushing() const { return _isPushing; }

    template <class F> static void Fields(F& f) {
        f.Field("_buttonLayerMask", &MachineButton::_buttonLayerMask);
        f.Field("_buttonTransform", &MachineButton::_buttonTransform);
        f.Field("_buttonCollider", &MachineButton::_buttonCollider);
        f.Field("_startPosition", &MachineButton::_startPosition);
        f.Field("_targetPosition", &MachineButton::_targetPosition);
        f.Field("_animationSpeed", &MachineButton::_animationSpeed);
        f.Field("GameStatus", &MachineButton::GameStatus);
        f.Field("Type", &MachineButton::Type);
    }

protected:
    bool _isPushing = false;
    bool _isEnabled = true;
};

} // namespace levels
