/*
 * Unlocks at most one island per run, judged by the level and the last house, and stores the
 * transition data beforehand.
 */
#include "meta/PreLevelSuccessUpdateMetaDataCommand.h"

#include "engine/Log.h"
#include "inject/Injector.h"

#include <algorithm>

namespace meta {

void PreLevelSuccessUpdateMetaDataCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, MetaModel);
}

// One island at first and one more per five levels, capped by the list: with 3 islands, level 4
// gives 1, level 5 gives 2 and level 20 gives 3.
int PreLevelSuccessUpdateMetaDataCommand::Allowed(int level, int islandCount) { return std::min(level / 5 + 1, islandCount); }

void PreLevelSuccessUpdateMetaDataCommand::Execute() {
    const int level = PlayerModel->GetCurrentLevel();
    if (level < 5) return;
    const int islands = MetaModel->IslandCount();
    const int unlocked = static_cast<int>(PlayerModel->GetAllIslandInfos().size());
    if (unlocked >= islands) return; // every island of the list is unlocked (or there is none)
    const int last = PlayerModel->GetLastUnlockedIslandIndex();
    // A last index of -1 means no island is unlocked yet, so the first one skips the allowance and
    // house checks; below, it isn't flagged as a new island either.
    if (last != -1 && (unlocked >= Allowed(level, islands) || !PlayerModel->HasLastIslandHouseBuilt())) return;
    MetaTransitionData transition;
    transition.HasNewIslandUnlocked = last != -1;
    transition.HasLoadedFromLevel = true;
    transition.HasLastHouseBuilt = false;
    MetaModel->SetMetaTransitionData(transition);
    PlayerModel->UnlockNewIsland();
}

} // namespace meta
