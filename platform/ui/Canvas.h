#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace ui {

// The root of a layer of widgets. Widgets under a canvas with a higher
// sortingOrder are drawn, and hit, above those of a lower one. A canvas scales
// its reference resolution to the screen by matching height.
class Canvas : public engine::Component {
public:
    int sortingOrder = 0;                                // higher is on top
    engine::Vector2 referenceResolution{1242.0f, 2688.0f}; // the layout's design size

    // Screen pixels per canvas unit.
    [[nodiscard]] float scaleFactor() const;
    // The canvas closest above (or on) the object, or nullptr.
    [[nodiscard]] static Canvas* Of(const engine::GameObject* object);
    // The outermost canvas above (or on) the object, which places everything under it.
    [[nodiscard]] static Canvas* RootOf(const engine::GameObject* object);

    template <class F> static void Fields(F& f) {
        f.Field("sortingOrder", &Canvas::sortingOrder);
        f.Field("referenceResolution", &Canvas::referenceResolution);
    }
};

} // namespace ui
