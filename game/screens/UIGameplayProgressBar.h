#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/Image.h"

namespace game {

// The level's progress bar: its fill follows the target fraction with a smoothing lag.
class UIGameplayProgressBar : public engine::Component {
public:
    void Update() override;
    // Moves the drawn fill towards the target by speed × frame time of the gap.
    void UpdateProgressBar();
    // Target 0; the fill runs back down at the same rate.
    void Clear() { _targetProgressFillAmount = 0; }
    void SetProgression(float progress) { _targetProgressFillAmount = progress; }

    engine::Handle<ui::Image> _imageProgressBarFill;
    float _progressFillLerpSpeed = 2;
    float _targetProgressFillAmount = 0;

    template <class F> static void Fields(F& f) {
        f.Field("_imageProgressBarFill", &UIGameplayProgressBar::_imageProgressBarFill);
        f.Field("_progressFillLerpSpeed", &UIGameplayProgressBar::_progressFillLerpSpeed);
    }
};

} // namespace game
