/*
 * Turns a button state into one tint and fades the graphics under the button to it.
 */
#include "game/ui/UIMultiGraphicButton.h"

#include "engine/GameObject.h"

namespace game {

void UIMultiGraphicButton::DoStateTransition(ui::SelectionState state, bool instant) {
    // White stands for a state that matches no case.
    engine::Color tint{1, 1, 1, 1};
    switch (state) {
    case ui::SelectionState::Normal: tint = colors.normalColor; break;
    case ui::SelectionState::Highlighted: tint = colors.highlightedColor; break;
    case ui::SelectionState::Pressed: tint = colors.pressedColor; break;
    case ui::SelectionState::Selected: tint = colors.selectedColor; break;
    case ui::SelectionState::Disabled: tint = colors.disabledColor; break;
    }
    const float duration = instant ? 0.0f : colors.fadeDuration;
    // Looked up anew on each transition, so graphics added later are tinted too.
    for (ui::Graphic* graphic : gameObject()->GetComponentsInChildren<ui::Graphic>(true))
        graphic->CrossFadeColor(tint, duration, true, true);
}

} // namespace game
