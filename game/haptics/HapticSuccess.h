/*
 * Supplies the success kind when HapticCommand is instantiated with this class.
 */
#pragma once
#include "game/haptics/HapticCommandBase.h"

namespace game {

// The success haptic.
class HapticSuccess : public HapticCommandBase {
public:
    [[nodiscard]] services::HapticKind hapticTypes() const override { return services::HapticKind::Success; }
};

} // namespace game
