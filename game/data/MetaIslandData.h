#pragma once
#include "game/data/MetaIslandInfo.h"

#include <vector>

namespace game {

// The island part of the player's record: one info per unlocked island, in island order.
struct MetaIslandData {
    int SelectedIslandIndex = 0;
    int LastUnlockedIslandIndex = -1;
    std::vector<MetaIslandInfo> Infos;

    // Infos[SelectedIslandIndex]; throws std::out_of_range outside the list.
    [[nodiscard]] MetaIslandInfo& GetSelectedIslandInfo();

    // Brings a stored record into shape (see PlayerVo::Normalise); islandCount < 0 when unknown.
    void Normalise(int islandCount);

    template <class F> static void Fields(F& f) {
        f.Field("SelectedIslandIndex", &MetaIslandData::SelectedIslandIndex);
        f.Field("LastUnlockedIslandIndex", &MetaIslandData::LastUnlockedIslandIndex);
        f.Field("Infos", &MetaIslandData::Infos);
    }
};

} // namespace game
