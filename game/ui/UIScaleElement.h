#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "tween/Tween.h"

namespace game {

// Scales the widget to a size and back for ever, on real time.
class UIScaleElement : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    engine::Vector3 maxScale{0.0f};
    float totalScaleAnimDuration = 0;
    tween::Tween _tween;

    template <class F> static void Fields(F& f) {
        f.Field("maxScale", &UIScaleElement::maxScale);
        f.Field("totalScaleAnimDuration", &UIScaleElement::totalScaleAnimDuration);
    }
};

} // namespace game
