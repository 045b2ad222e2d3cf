#pragma once
#include "engine/Math.h"

namespace ui {

// An axis-aligned rectangle: x, y is the lower-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] engine::Vector2 min() const { return {x, y}; }
    [[nodiscard]] engine::Vector2 max() const { return {x + width, y + height}; }
    [[nodiscard]] engine::Vector2 size() const { return {width, height}; }
    [[nodiscard]] engine::Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside.
    [[nodiscard]] bool Contains(const engine::Vector2& p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

} // namespace ui
