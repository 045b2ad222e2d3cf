#pragma once
#include "inject/Signal.h"
#include "levels/common/CuttableStatus.h"

namespace levels {

// The cutting machines' signals, shared by the levels that use them.
class DestroyerMachineSignals {
public:
    inject::Signal<float> Cut; // damage per second of one cut step
    inject::Signal<> CuttableTreeSelected;
    inject::Signal<> CutTreePartCompleted;
    inject::Signal<> CutCompleted;
    inject::Signal<> ReadyToGrab;
    inject::Signal<CuttableStatus> ChangeCuttableStatus;
    inject::Signal<CuttableStatus> CuttableStatusChanged;
    inject::Signal<CuttableStatus> CutAttempResult;
};

} // namespace levels
