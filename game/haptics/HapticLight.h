#pragma once
#include "game/haptics/HapticCommandBase.h"

namespace game {

// The light impact haptic.
class HapticLight : public HapticCommandBase {
public:
    [[nodiscard]] services::HapticKind hapticTypes() const override { return services::HapticKind::Light; }
};

} // namespace game
