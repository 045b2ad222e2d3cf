#pragma once
#include "engine/Math.h"
#include "tween/Tween.h"

namespace ui {
class RectTransform;
}

namespace framework {

// Tweens of a rectangle's anchored position and size. Each is keyed to the
// rectangle (kill by target) and dies with it.
class RectTweens {
public:
    [[nodiscard]] static tween::Tween AnchorPos(ui::RectTransform& rect, const engine::Vector2& to, float duration);
    [[nodiscard]] static tween::Tween AnchorPosX(ui::RectTransform& rect, float x, float duration);
    [[nodiscard]] static tween::Tween Size(ui::RectTransform& rect, const engine::Vector2& to, float duration);
};

} // namespace framework
