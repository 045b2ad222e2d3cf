/*
 * Builds the identifier text; level 12 gives "12001".
 */
#include "game/data/LevelIdentifier.h"

#include <cstdint>

namespace game {

// Widening comes before the multiplication, so a large level cannot overflow int.
std::string LevelIdentifier(int level) { return std::to_string(static_cast<int64_t>(level) * 1000 + 1); }

} // namespace game
