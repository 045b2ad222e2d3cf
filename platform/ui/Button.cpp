/*
 * Raises onClick for both pointer clicks and direct Press calls, behind one check.
 */
#include "Button.h"

namespace ui {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

} // namespace ui
