#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "tween/Ease.h"
#include "ui/RectTransform.h"

namespace game {

// Moves a rectangle between two positions for ever, starting once just before its first frame.
class UIPingPongMovement : public engine::Component {
public:
    void Start() override;

    engine::Handle<ui::RectTransform> _targetRect;
    engine::Vector2 _startPos{0.0f};
    engine::Vector2 _endPos{0.0f};
    tween::Ease _easeType = tween::Ease::Linear;
    // Seconds of one leg.
    float _speed = 1;
    float _delay = 0;

    template <class F> static void Fields(F& f) {
        f.Field("_targetRect", &UIPingPongMovement::_targetRect);
        f.Field("_startPos", &UIPingPongMovement::_startPos);
        f.Field("_endPos", &UIPingPongMovement::_endPos);
        f.Field("_easeType", &UIPingPongMovement::_easeType);
        f.Field("_speed", &UIPingPongMovement::_speed);
        f.Field("_delay", &UIPingPongMovement::_delay);
    }
};

} // namespace game
