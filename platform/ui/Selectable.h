#pragma once
#include "ColorBlock.h"
#include "Graphic.h"
#include "IPointerHandler.h"

#include "engine/Fields.h"
#include "engine/Handle.h"

#include <span>

namespace ui {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
std::span<const engine::EnumEntry<SelectionState>> EnumEntries(SelectionState);

// A widget the pointer can press and the event system can select. It tints
// its target graphic by state; a subclass may replace DoStateTransition.
class Selectable : public engine::Component, public IPointerHandler {
public:
    Selectable() = default;
    Selectable(const Selectable& other);

    ColorBlock colors;
    engine::Handle<Graphic> targetGraphic; // the graphic of the same object when unset

    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable, and every canvas group above allows it.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] SelectionState currentSelectionState() const { return state_; }
    // Pressed by a pointer that is still over it.
    [[nodiscard]] bool IsPressed() const { return pointerDown_ && pointerInside_; }
    // Makes this the event system's selected object.
    void Select();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    template <class F> static void Fields(F& f) {
        f.Property("interactable", &Selectable::interactable, &Selectable::SetInteractable);
        f.Field("colors", &Selectable::colors);
        f.Field("targetGraphic", &Selectable::targetGraphic);
    }

protected:
    // Shows a state; the default tints the target graphic from colors.
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Re-reads the state and shows it when it changed.
    void EvaluateAndTransition(bool instant);

private:
    [[nodiscard]] SelectionState ComputeState() const;
    [[nodiscard]] Graphic* ResolvedTargetGraphic() const;
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    SelectionState state_ = SelectionState::Normal;
};

} // namespace ui
