#pragma once
#include "engine/Fields.h"

#include <span>

namespace Enums {

// A horizontal swipe between islands: Right towards the next island (+X), Left towards the previous.
enum class SwipeDirection : int { Right = 0, Left = 1 };

std::span<const engine::EnumEntry<SwipeDirection>> EnumEntries(SwipeDirection);

} // namespace Enums
