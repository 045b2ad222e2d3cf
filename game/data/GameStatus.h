#pragma once
#include "engine/Fields.h"

#include <span>

namespace game {

// Status flags shared by every input view; only Blocking is ever used.
enum class GameStatus : int { None = 0, Main = 1, Blocking = 2, All = 4 };

std::span<const engine::EnumEntry<GameStatus>> EnumEntries(GameStatus);

} // namespace game
