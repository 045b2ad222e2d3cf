#pragma once

namespace meta {

// What carries a pending island reveal from a level into the island scene; memory only.
struct MetaTransitionData {
    bool HasNewIslandUnlocked = false;
    bool HasLoadedFromLevel = false;
    bool HasLastHouseBuilt = false;
};

} // namespace meta
