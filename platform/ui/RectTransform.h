#pragma once
#include "Rect.h"

#include "engine/Math.h"
#include "engine/Transform.h"

namespace ui {

// A widget's rectangle, laid out inside its parent's rectangle. The
// anchors are fractions of the parent's rectangle; anchoredPosition places
// the pivot relative to the anchors; sizeDelta is the size beyond the
// anchors' span. A root canvas's rectangle is the whole screen.
class RectTransform : public engine::Transform {
public:
    RectTransform() = default;
    // A copy takes the rectangle only: the copier rebuilds the hierarchy.
    RectTransform(const RectTransform& other);

    engine::Vector2 anchoredPosition{0.0f, 0.0f};
    engine::Vector2 sizeDelta{100.0f, 100.0f};
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};

    void SetAnchoredPosition(const engine::Vector2& p) { anchoredPosition = p; }
    void SetSizeDelta(const engine::Vector2& s) { sizeDelta = s; }
    // The rectangle in local units, relative to the pivot.
    [[nodiscard]] Rect rect() const;
    // The rectangle in screen pixels (origin bottom-left), local scales included.
    [[nodiscard]] Rect ScreenRect() const;
    // Sets sizeDelta so that the rectangle has this size in local units.
    void SetSize(const engine::Vector2& size);

    template <class F> static void Fields(F& f) {
        f.Field("anchoredPosition", &RectTransform::anchoredPosition);
        f.Field("sizeDelta", &RectTransform::sizeDelta);
        f.Field("anchorMin", &RectTransform::anchorMin);
        f.Field("anchorMax", &RectTransform::anchorMax);
        f.Field("pivot", &RectTransform::pivot);
    }

private:
    struct Placement {
        Rect rect;             // canvas units
        engine::Vector2 scale; // accumulated local scale
    };
    [[nodiscard]] Placement Place() const;
    [[nodiscard]] engine::Vector2 ParentSize() const;
};

} // namespace ui
