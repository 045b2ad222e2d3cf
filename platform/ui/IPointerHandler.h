#pragma once
#include "PointerEventData.h"

namespace ui {

// Implemented by components that want the pointer events of their widget.
// The event system sends them to the nearest object, from the widget hit
// upward, that has such a component. A click is a release over the object
// that took the press.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
};

} // namespace ui
