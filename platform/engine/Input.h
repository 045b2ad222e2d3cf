#pragma once
#include "Math.h"

#include <string>

namespace engine {

// The primary pointer (touch or mouse button 0), keys and the screen.
// Pressed and released are true on their frame only; held is true on every
// frame the pointer is down, the press frame included.
class Input {
public:
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    [[nodiscard]] static Vector3 mousePosition(); // pixels, origin bottom-left, z = 0
    [[nodiscard]] static int touchCount();
    [[nodiscard]] static bool GetKeyDown(const std::string& key);
    [[nodiscard]] static bool GetKey(const std::string& key);
    static bool multiTouchEnabled;

    // Fed by the window, a test or a scripted player; applied at the next frame's input step.
    // Events queue up, so a press and a release given between two frames still take two frames.
    static void QueuePointerDown(const Vector2& position);
    static void QueuePointerMove(const Vector2& position);
    static void QueuePointerUp(const Vector2& position);
    static void QueueKeyDown(const std::string& key);
    static void QueueKeyUp(const std::string& key);

    // Used by the frame loop.
    static void BeginFrame();
    static void Reset();
};

// The size of the screen in pixels.
class Screen {
public:
    [[nodiscard]] static int width();
    [[nodiscard]] static int height();
    static void SetSize(int width, int height);
};

} // namespace engine
