#pragma once
#include "engine/Fields.h"

#include <span>

namespace levels {

// Where the rail saw stands relative to the part being cut.
enum class CuttableStatus { NONE = 0, TOO_SHORT = 1, TOO_LONG = 2, PERFECT = 3 };

[[nodiscard]] std::span<const engine::EnumEntry<CuttableStatus>> EnumEntries(CuttableStatus);

} // namespace levels
