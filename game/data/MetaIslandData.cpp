/*
 * Finds the selected island's info and repairs a stored island record. Normalise trims the list
 * first because the last unlocked index is derived from its size.
 */
#include "game/data/MetaIslandData.h"

#include <algorithm>

namespace game {

// A negative index converts to a huge size_t, so at() throws for it as well.
MetaIslandInfo& MetaIslandData::GetSelectedIslandInfo() { return Infos.at(static_cast<size_t>(SelectedIslandIndex)); }

void MetaIslandData::Normalise(int islandCount) {
    if (islandCount > 0 && Infos.size() > static_cast<size_t>(islandCount)) Infos.resize(static_cast<size_t>(islandCount));
    for (auto& info : Infos) {
        info.IslandHouseLastBuiltPartIndex = std::max(info.IslandHouseLastBuiltPartIndex, -1);
        info.CustomizationInfo.Normalise();
    }
    // The last unlocked island is the last info: unlocking appends one per island.
    LastUnlockedIslandIndex = static_cast<int>(Infos.size()) - 1;
    // With 2 infos, a known count of 5 allows selections 0 to 4, while an unknown count allows
    // only 0 to 1.
    const int highest = islandCount > 0 ? islandCount - 1 : std::max(LastUnlockedIslandIndex, 0);
    SelectedIslandIndex = std::clamp(SelectedIslandIndex, 0, highest);
}

} // namespace game
