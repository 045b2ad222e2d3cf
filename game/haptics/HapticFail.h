/*
 * Supplies the failure kind to HapticCommand, which takes this class as its type argument.
 */
#pragma once
#include "game/haptics/HapticCommandBase.h"

namespace game {

// The failure haptic.
class HapticFail : public HapticCommandBase {
public:
    [[nodiscard]] services::HapticKind hapticTypes() const override { return services::HapticKind::Failure; }
};

} // namespace game
