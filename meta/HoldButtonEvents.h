/*
 * Forwards three pointer callbacks to scene events of the same meaning, without passing the
 * pointer data on. It keeps no pressed state, so telling a hold from a tap is left to the
 * listeners.
 */
#pragma once
#include "engine/Component.h"
#include "ui/IPointerHandler.h"
#include "ui/SceneEvent.h"

namespace meta {

// The press, release and pointer-exit of a hold button, as events files can wire.
class HoldButtonEvents : public engine::Component, public ui::IPointerHandler {
public:
    ui::SceneEvent onPointerDown;
    ui::SceneEvent onPointerUp;
    ui::SceneEvent onPointerExit;

    void OnPointerDown(const ui::PointerEventData&) override { onPointerDown.Invoke(); }
    void OnPointerUp(const ui::PointerEventData&) override { onPointerUp.Invoke(); }
    void OnPointerExit(const ui::PointerEventData&) override { onPointerExit.Invoke(); }

    // Each name must match its key in the data files for the wiring to be found.
    template <class F> static void Fields(F& f) {
        f.Field("onPointerDown", &HoldButtonEvents::onPointerDown);
        f.Field("onPointerUp", &HoldButtonEvents::onPointerUp);
        f.Field("onPointerExit", &HoldButtonEvents::onPointerExit);
    }
};

} // namespace meta
