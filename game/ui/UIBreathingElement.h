#pragma once
#include "engine/Component.h"
#include "tween/Ease.h"

namespace game {

// A slow pulse of the widget's uniform scale, back and forth for as long as it is enabled.
class UIBreathingElement : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    float _scaleAmount = 1.1f;
    float _scaleDuration = 0.5f;
    // Kept for the template; the pulse uses the default ease.
    tween::Ease _easeType = tween::Ease::OutQuad;

    template <class F> static void Fields(F& f) {
        f.Field("_scaleAmount", &UIBreathingElement::_scaleAmount);
        f.Field("_scaleDuration", &UIBreathingElement::_scaleDuration);
        f.Field("_easeType", &UIBreathingElement::_easeType);
    }
};

} // namespace game
