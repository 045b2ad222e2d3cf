#pragma once
#include "Graphic.h"
#include "Sprite.h"

namespace ui {

// A sprite drawn in its rectangle, optionally filled only in part (bars).
class Image : public Graphic {
public:
    Sprite sprite;
    float fillAmount = 1.0f; // 0..1
    bool preserveAspect = false;

    void SetSprite(const Sprite& s) { sprite = s; }
    void SetFillAmount(float amount);
    [[nodiscard]] float GetFillAmount() const { return fillAmount; }
    // Sizes the rectangle to the sprite's native size.
    void SetNativeSize();

    template <class F> static void Fields(F& f) {
        Graphic::Fields(f);
        f.Field("sprite", &Image::sprite);
        f.Property("fillAmount", &Image::GetFillAmount, &Image::SetFillAmount);
        f.Field("preserveAspect", &Image::preserveAspect);
    }
};

} // namespace ui
