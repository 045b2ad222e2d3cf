/*
 * Keeps requested haptics in order and counts support queries until ClearCalls resets both.
 */
#include "HapticsService.h"

namespace services {

void HapticsService::Play(HapticKind kind) { _played.push_back(kind); }

bool HapticsService::IsSupported() {
    ++_supportQueries;
    return _supported;
}

void HapticsService::ClearCalls() {
    _played.clear();
    _supportQueries = 0;
}

} // namespace services
