/*
 * Builds tweens that read a rectangle's current value through one callback and write each step
 * through another. The callbacks hold a handle instead of the reference and check it on each call,
 * so a step that comes after the rectangle is gone does nothing.
 */
#include "framework/util/RectTweens.h"

#include "engine/Handle.h"
#include "ui/RectTransform.h"

namespace framework {

tween::Tween RectTweens::AnchorPos(ui::RectTransform& rect, const engine::Vector2& to, float duration) {
    engine::Handle<ui::RectTransform> target(&rect);
    // The zero vector only gives the getter something to return when the rectangle is gone.
    return tween::Tween::ToVector2([target] { return target ? target->anchoredPosition : engine::Vector2(0.0f); },
                                   [target](const engine::Vector2& p) {
                                       if (auto* r = target.Get()) r->SetAnchoredPosition(p);
                                   },
                                   to, duration)
        .SetTarget(&rect)
        .SetLink(&rect);
}

tween::Tween RectTweens::AnchorPosX(ui::RectTransform& rect, float x, float duration) {
    engine::Handle<ui::RectTransform> target(&rect);
    return tween::Tween::To([target] { return target ? target->anchoredPosition.x : 0.0f; },
                            [target](float value) {
                                // The y is read afresh at each step, not captured at the start, so
                                // something else may move the rectangle vertically meanwhile.
                                if (auto* r = target.Get()) r->SetAnchoredPosition({value, r->anchoredPosition.y});
                            },
                            x, duration)
        .SetTarget(&rect)
        .SetLink(&rect);
}

tween::Tween RectTweens::Size(ui::RectTransform& rect, const engine::Vector2& to, float duration) {
    engine::Handle<ui::RectTransform> target(&rect);
    // Changes sizeDelta, which is the size itself only where the anchors coincide.
    return tween::Tween::ToVector2([target] { return target ? target->sizeDelta : engine::Vector2(0.0f); },
                                   [target](const engine::Vector2& s) {
                                       if (auto* r = target.Get()) r->SetSizeDelta(s);
                                   },
                                   to, duration)
        .SetTarget(&rect)
        .SetLink(&rect);
}

} // namespace framework
