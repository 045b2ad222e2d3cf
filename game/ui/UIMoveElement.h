#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "tween/Tween.h"

namespace game {

// Slides the widget to a position and back for ever, on real time.
class UIMoveElement : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    engine::Vector3 finishPosition{0.0f};
    float totalScaleAnimDuration = 0;
    tween::Tween _tween;

    template <class F> static void Fields(F& f) {
        f.Field("finishPosition", &UIMoveElement::finishPosition);
        f.Field("totalScaleAnimDuration", &UIMoveElement::totalScaleAnimDuration);
    }
};

} // namespace game
