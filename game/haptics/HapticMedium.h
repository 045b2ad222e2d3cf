#pragma once
#include "game/haptics/HapticCommandBase.h"

namespace game {

// The medium impact haptic.
class HapticMedium : public HapticCommandBase {
public:
    [[nodiscard]] services::HapticKind hapticTypes() const override { return services::HapticKind::Medium; }
};

} // namespace game
