#pragma once
#include "inject/Mediator.h"

namespace framework {

// Base of the game's mediators: subscribe in OnRegister, unsubscribe exactly that in
// OnRemove, and reach the view through View() (held weakly).
template <class TView>
class MVCMediator : public inject::Mediator<TView> {};

} // namespace framework
