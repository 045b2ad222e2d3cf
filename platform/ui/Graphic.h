#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace ui {

class RectTransform;

// Something a canvas draws: a colour, and whether presses can hit it. A
// second colour, the tint, is cross-faded by buttons; the colour drawn is
// colour x tint x the alpha of the canvas groups above.
class Graphic : public engine::Component {
public:
    engine::Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    void SetColor(const engine::Color& c) { color = c; }
    [[nodiscard]] engine::Color GetColor() const { return color; }
    // Sets only the alpha of color.
    void SetAlpha(float a) { color.a = a; }
    [[nodiscard]] float GetAlpha() const { return color.a; }

    // Fades the tint to target over duration seconds (at once when 0);
    // useAlpha false keeps the tint's alpha.
    void CrossFadeColor(const engine::Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    [[nodiscard]] engine::Color tint() const { return tint_; }
    // The colour drawing shows.
    [[nodiscard]] engine::Color drawnColor() const;
    [[nodiscard]] RectTransform* rectTransform() const;

    void Update() override;

    template <class F> static void Fields(F& f) {
        f.Field("color", &Graphic::color);
        f.Field("raycastTarget", &Graphic::raycastTarget);
    }

private:
    engine::Color tint_{1, 1, 1, 1};
    engine::Color fadeFrom_{1, 1, 1, 1};
    engine::Color fadeTo_{1, 1, 1, 1};
    float fadeDuration_ = 0;
    float fadeElapsed_ = 0;
    bool fadeUnscaled_ = true;
    bool fading_ = false;
};

} // namespace ui
