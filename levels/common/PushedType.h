#pragma once
#include "engine/Fields.h"

#include <span>

namespace levels {

// When a machine button reports a push: on the press, on the release, or every held frame after the press.
enum class PushedType { Down = 0, Up = 1, Hold = 2 };

[[nodiscard]] std::span<const engine::EnumEntry<PushedType>> EnumEntries(PushedType);

} // namespace levels
