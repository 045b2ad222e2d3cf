/*
 * Finds the canvases above an object and computes the scale for their layout.
 */
#include "Canvas.h"

#include "engine/GameObject.h"
#include "engine/Input.h"

namespace ui {

float Canvas::scaleFactor() const {
    if (referenceResolution.y <= 0) return 1.0f;
    // Width plays no part: a screen 1344 pixels high with a reference height of 2688 gives 0.5.
    return static_cast<float>(engine::Screen::height()) / referenceResolution.y;
}

Canvas* Canvas::Of(const engine::GameObject* object) {
    for (const engine::GameObject* go = object; go != nullptr; go = go->Parent())
        if (auto* canvas = go->GetComponent<Canvas>(); canvas != nullptr && canvas->enabled()) return canvas;
    return nullptr;
}

Canvas* Canvas::RootOf(const engine::GameObject* object) {
    Canvas* root = nullptr;
    // Going on to the top leaves the last enabled canvas met, the outermost, in root.
    for (const engine::GameObject* go = object; go != nullptr; go = go->Parent())
        if (auto* canvas = go->GetComponent<Canvas>(); canvas != nullptr && canvas->enabled()) root = canvas;
    return root;
}

} // namespace ui
