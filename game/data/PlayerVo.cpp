/*
 * Raises a too low level or currency to its minimum, then hands islandCount to the island data.
 */
#include "game/data/PlayerVo.h"

#include <algorithm>

namespace game {

void PlayerVo::Normalise(int islandCount) {
    CurrentLevel = std::max(CurrentLevel, 1);
    CurrencyAmount = std::max(CurrencyAmount, 0);
    MetaIslandData.Normalise(islandCount);
}

} // namespace game
