/*
 * Turns a scripted finger's actions into queued pointer events, tracking whether it is down and
 * where. A button tap spans two calls: Tap checks the point and presses, and a later FinishTap
 * releases. Destruction releases a press still held.
 */
#include "game/helpers/ScriptedPointer.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/RectTransform.h"

namespace game {

ScriptedPointer::~ScriptedPointer() { Release(); }

void ScriptedPointer::Press(const engine::Vector2& point) {
    engine::Input::QueuePointerDown(point);
    _position = point;
    _pressing = true;
}

void ScriptedPointer::MoveTo(const engine::Vector2& point) {
    if (!_pressing) return;
    engine::Input::QueuePointerMove(point);
    _position = point;
}

void ScriptedPointer::Release() {
    // Cleared before the early return, so a FinishTap after a manual release reports nothing to
    // finish.
    _tapping = false;
    if (!_pressing) return;
    engine::Input::QueuePointerUp(_position);
    _pressing = false;
}

bool ScriptedPointer::Tap(const ui::Button* button) {
    engine::Vector2 point;
    if (_pressing || !TapPointOf(button, point)) return false;
    Press(point);
    _tapping = true;
    return true;
}

bool ScriptedPointer::FinishTap() {
    if (!_tapping) return false;
    Release();
    return true;
}

bool ScriptedPointer::TapPointOf(const ui::Button* button, engine::Vector2& point) {
    if (button == nullptr || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
    const auto* rect = dynamic_cast<const ui::RectTransform*>(button->transform());
    const ui::EventSystem* events = ui::EventSystem::current();
    if (rect == nullptr || events == nullptr) return false;
    // Written before the hit test, so the caller's point can change even when the result is false.
    point = rect->ScreenRect().center();
    // The press goes to whatever is topmost there: the button itself or one of its parts.
    const engine::GameObject* hit = events->Raycast(point);
    // Climbs from the hit object through its parents, so a label inside the button counts as the
    // button.
    for (const engine::Transform* t = hit != nullptr ? hit->transform() : nullptr; t != nullptr; t = t->parent())
        if (t == button->transform()) return true;
    return false;
}

} // namespace game
