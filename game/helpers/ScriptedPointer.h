#pragma once
#include "engine/Math.h"

namespace ui {
class Button;
}

namespace game {

// The finger of a scripted player: one press at a time, queued for the next frame, and let go
// when the finger goes so that no press outlives its player.
class ScriptedPointer {
public:
    ScriptedPointer() = default;
    ScriptedPointer(const ScriptedPointer&) = delete;
    ScriptedPointer& operator=(const ScriptedPointer&) = delete;
    ~ScriptedPointer();

    void Press(const engine::Vector2& point);
    void MoveTo(const engine::Vector2& point);
    // Lets go where the finger is; nothing when it is up.
    void Release();
    [[nodiscard]] bool IsPressing() const { return _pressing; }
    [[nodiscard]] const engine::Vector2& Position() const { return _position; }

    // Presses the button when a tap would reach it; the release follows at FinishTap.
    bool Tap(const ui::Button* button);
    // Lets go of a tap pressed on the previous frame; true when it did (the frame is used).
    bool FinishTap();

    // Where a tap reaches the button: the centre of its screen rectangle, when it is shown,
    // interactable and the topmost widget there (no covering panel or transition).
    [[nodiscard]] static bool TapPointOf(const ui::Button* button, engine::Vector2& point);

private:
    bool _pressing = false;
    bool _tapping = false;
    engine::Vector2 _position{0};
};

} // namespace game
