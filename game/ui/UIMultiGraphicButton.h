#pragma once
#include "ui/Button.h"

namespace game {

// A button that tints every graphic on its object and below it to its state's colour.
class UIMultiGraphicButton : public ui::Button {
public:
    template <class F> static void Fields(F& f) { ui::Button::Fields(f); }

protected:
    void DoStateTransition(ui::SelectionState state, bool instant) override;
};

} // namespace game
