#pragma once
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace ui {

// What a pointer event tells its handler.
struct PointerEventData {
    engine::Vector2 position{0.0f, 0.0f};      // pixels, origin bottom-left
    engine::Vector2 pressPosition{0.0f, 0.0f}; // where the press began
    engine::GameObject* pointerPress = nullptr; // the object that took the press
};

} // namespace ui
