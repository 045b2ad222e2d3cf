#pragma once
#include <string>

namespace game {

// The level's analytics identifier: level × 1000 + 1 as decimal text, in 64 bits.
[[nodiscard]] std::string LevelIdentifier(int level);

} // namespace game
