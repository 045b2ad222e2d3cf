/*
 * Clamps the fill amount and fits the rectangle to its sprite.
 */
#include "Image.h"

#include "RectTransform.h"

namespace ui {

void Image::SetFillAmount(float amount) { fillAmount = engine::Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
    if (sprite.empty()) return;
    if (RectTransform* rt = rectTransform()) {
        // Bringing the anchors together makes their span zero, so sizeDelta alone is the size.
        rt->anchorMax = rt->anchorMin;
        rt->sizeDelta = sprite.nativeSize;
    }
}

} // namespace ui
