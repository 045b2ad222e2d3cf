/*
 * Runs the tint fade and mixes the drawn colour. CrossFadeColor records the end points, and Update
 * moves tint_ between them.
 */
#include "Graphic.h"

#include "CanvasGroup.h"
#include "RectTransform.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace ui {

void Graphic::CrossFadeColor(const engine::Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    engine::Color to = target;
    if (!useAlpha) to.a = tint_.a;
    // Applying the tint at once also keeps Update from dividing by zero.
    if (duration <= 0) {
        tint_ = to;
        fading_ = false;
        return;
    }
    // Starting from the tint reached so far keeps the colour from jumping when one fade replaces
    // another.
    fadeFrom_ = tint_;
    fadeTo_ = to;
    fadeDuration_ = duration;
    fadeElapsed_ = 0;
    fadeUnscaled_ = ignoreTimeScale;
    fading_ = true;
}

void Graphic::Update() {
    if (!fading_) return;
    fadeElapsed_ += fadeUnscaled_ ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    const float t = engine::Mathf::Clamp01(fadeElapsed_ / fadeDuration_);
    tint_ = engine::Color::Lerp(fadeFrom_, fadeTo_, t);
    if (t >= 1.0f) fading_ = false;
}

engine::Color Graphic::drawnColor() const {
    engine::Color c{color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
    // Colour alpha 0.8, tint alpha 0.5 and group alpha 0.5 draw at 0.2.
    c.a *= CanvasGroup::Of(gameObject()).alpha;
    return c;
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

} // namespace ui
