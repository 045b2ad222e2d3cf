/*
 * Turns pointer flags, selection and interactability into one visual state and fades the target
 * graphic's colour to match. The pointer handlers only set a flag and call EvaluateAndTransition,
 * which asks ComputeState for the state and passes a change on to the virtual DoStateTransition.
 * Update repeats that check, so changes that reach no handler here, such as a canvas group above
 * or a new selection, are picked up too.
 */
#include "Selectable.h"

#include "CanvasGroup.h"
#include "EventSystem.h"

#include "engine/GameObject.h"

#include <array>

namespace ui {

std::span<const engine::EnumEntry<SelectionState>> EnumEntries(SelectionState) {
    static constexpr std::array<engine::EnumEntry<SelectionState>, 5> entries{{
        {SelectionState::Normal, "Normal"},
        {SelectionState::Highlighted, "Highlighted"},
        {SelectionState::Pressed, "Pressed"},
        {SelectionState::Selected, "Selected"},
        {SelectionState::Disabled, "Disabled"},
    }};
    return entries;
}

// Only the configured values are copied. The pointer flags and state_ start at their defaults, so
// a copy of a pressed widget is not itself pressed.
Selectable::Selectable(const Selectable& other)
    : engine::Component(other), IPointerHandler(other), colors(other.colors), targetGraphic(other.targetGraphic),
      interactable_(other.interactable_) {}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    if (!value && EventSystem::current() != nullptr && EventSystem::current()->currentSelectedGameObject() == gameObject())
        EventSystem::current()->SetSelectedGameObject(nullptr);
    // Before waking only the flag is stored; OnEnable shows the state later.
    if (awoken()) EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::Of(gameObject()).interactable;
}

void Selectable::Select() {
    if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(gameObject());
}

// The first match wins: a selected widget under the pointer shows Selected, not Highlighted. When
// a press is dragged off the widget, IsPressed turns false and the state falls to Selected or
// Normal.
SelectionState Selectable::ComputeState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    const EventSystem* system = EventSystem::current();
    if (system != nullptr && system->currentSelectedGameObject() == gameObject()) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
    const SelectionState next = ComputeState();
    // An instant call goes through even without a change. OnEnable needs this: state_ may already
    // be Normal while the graphic has not been tinted.
    if (next == state_ && !instant) return;
    state_ = next;
    DoStateTransition(state_, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* graphic = ResolvedTargetGraphic();
    if (graphic == nullptr) return;
    engine::Color c = colors.normalColor;
    switch (state) {
    case SelectionState::Normal: c = colors.normalColor; break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Selected: c = colors.selectedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    const float m = colors.colorMultiplier;
    // Alpha is scaled too: a multiplier of 0.5 turns alpha 1 into 0.5.
    c = {c.r * m, c.g * m, c.b * m, c.a * m};
    graphic->CrossFadeColor(c, instant ? 0.0f : colors.fadeDuration, true, true);
}

Graphic* Selectable::ResolvedTargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    pointerDown_ = false;
    pointerInside_ = false;
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    if (EventSystem* system = EventSystem::current(); system != nullptr && system->currentSelectedGameObject() == gameObject())
        system->SetSelectedGameObject(nullptr);
    // Normal is forced, not computed, because ComputeState would answer Disabled for a
    // non-interactable widget.
    state_ = SelectionState::Normal;
    DoStateTransition(state_, true);
}

void Selectable::Update() { EvaluateAndTransition(false); }

void Selectable::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pointerDown_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pointerDown_ = false;
    EvaluateAndTransition(false);
}

} // namespace ui
