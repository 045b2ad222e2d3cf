#pragma once
#include "engine/Fields.h"

#include <span>

namespace game {

// The colour table of the piece-matching levels.
enum class EColor : int { Blue = 0, Red = 1, Green = 2, Orange = 3, Purple = 4, Yellow = 5, Black = 6, White = 7, Cyan = 8, Pink = 9 };

std::span<const engine::EnumEntry<EColor>> EnumEntries(EColor);

} // namespace game
