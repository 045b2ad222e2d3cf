#pragma once
#include "services/HapticsService.h"

namespace game {

// Holds one haptic kind for HapticCommand.
class HapticCommandBase {
public:
    virtual ~HapticCommandBase() = default;
    [[nodiscard]] virtual services::HapticKind hapticTypes() const = 0;
};

} // namespace game
