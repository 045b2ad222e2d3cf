#pragma once
#include "engine/Fields.h"

#include <span>

namespace tween {

// How a looping tween starts its next loop: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

// Names for scene files.
[[nodiscard]] std::span<const engine::EnumEntry<LoopType>> EnumEntries(LoopType);

} // namespace tween
