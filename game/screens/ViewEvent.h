#pragma once
#include "inject/Signal.h"

namespace game {

// A view's event: a signal that a copied view starts afresh, without the original's listeners.
template <class... Args>
class ViewEvent : public inject::Signal<Args...> {
public:
    ViewEvent() = default;
    ViewEvent(const ViewEvent&) : inject::Signal<Args...>() {}
    ViewEvent& operator=(const ViewEvent&) { return *this; }
};

} // namespace game
