#pragma once
#include "game/haptics/HapticCommandBase.h"

namespace game {

// The heavy impact haptic.
class HapticHeavy : public HapticCommandBase {
public:
    [[nodiscard]] services::HapticKind hapticTypes() const override { return services::HapticKind::Heavy; }
};

} // namespace game
