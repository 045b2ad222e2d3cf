#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "tween/Ease.h"
#include "ui/RectTransform.h"

namespace game {

// One cloud of the scene transition: covers the screen at its authored place, leaves sideways.
class UITransitionCloud : public engine::Component {
public:
    void Awake() override;
    void SetPositionImmediatelyToIn();
    void SetPositionImmediatelyToOut();
    // From off screen to covering, OutBack over 0.85 s after its delay.
    void PlayTransitionIn();
    // From covering to off screen, InBack over 0.85 s after its delay.
    void PlayTransitionOut();

    bool _isRight = false;
    bool _isRandom = false;
    engine::Handle<ui::RectTransform> _rect;
    float _delay = 0;
    engine::Vector2 _inPosition{0.0f};
    engine::Vector2 _outPosition{0.0f};

    template <class F> static void Fields(F& f) {
        f.Field("_isRight", &UITransitionCloud::_isRight);
        f.Field("_isRandom", &UITransitionCloud::_isRandom);
        f.Field("_rect", &UITransitionCloud::_rect);
        f.Field("_delay", &UITransitionCloud::_delay);
    }

private:
    void SlideX(float x, tween::Ease ease);
};

} // namespace game
