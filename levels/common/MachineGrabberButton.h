#pragma once
#include "levels/common/MachineButton.h"

namespace levels {

// The grab button: a machine button with nothing added.
class MachineGrabberButton : public MachineButton {
public:
    template <class F> static void Fields(F& f) { MachineButton::Fields(f); }
};

} // namespace levels
