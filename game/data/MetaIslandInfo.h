/*
 * Holds one island's building progress and customization, and lists the field names they are
 * stored under.
 */
#pragma once
#include "game/data/IslandHouseCustomization.h"

namespace game {

// One unlocked island of the player's record.
struct MetaIslandInfo {
    bool HasBuilt = false;
    // The lowest value kept is -1; MetaIslandData::Normalise raises anything smaller to it.
    int IslandHouseLastBuiltPartIndex = -1;
    IslandHouseCustomization CustomizationInfo;

    template <class F> static void Fields(F& f) {
        f.Field("HasBuilt", &MetaIslandInfo::HasBuilt);
        f.Field("IslandHouseLastBuiltPartIndex", &MetaIslandInfo::IslandHouseLastBuiltPartIndex);
        f.Field("CustomizationInfo", &MetaIslandInfo::CustomizationInfo);
    }
};

} // namespace game
