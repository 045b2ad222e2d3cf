#pragma once
#include "SceneEvent.h"
#include "Selectable.h"

namespace ui {

// A selectable that raises onClick when a press is released over it.
class Button : public Selectable {
public:
    SceneEvent onClick;

    void OnPointerClick(const PointerEventData& data) override;
    // Raises onClick as a click would, when active and interactable.
    void Press();

    template <class F> static void Fields(F& f) {
        Selectable::Fields(f);
        f.Field("onClick", &Button::onClick);
    }
};

} // namespace ui
