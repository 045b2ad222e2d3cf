#pragma once
#include "framework/screen/MVCAnimatedView.h"
#include "ui/Callable.h"

namespace game {

// A panel that plays its template's open transition; its template wires clicks by name.
class AnimatedPanelView : public framework::MVCAnimatedView, public ui::Callable {
public:
    template <class F> static void Fields(F& f) { MVCAnimatedView::Fields(f); }
};

} // namespace game
