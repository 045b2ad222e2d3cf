/*
 * Tests four conditions for the next island and, when they all hold, stores the transition and
 * unlocks it.
 */
#include "meta/PreCheckNewIslandUnlockedCommand.h"

#include "inject/Injector.h"
#include "meta/PreLevelSuccessUpdateMetaDataCommand.h"

namespace meta {

void PreCheckNewIslandUnlockedCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, MetaModel);
}

void PreCheckNewIslandUnlockedCommand::Execute() {
    Retain();
    // The current level isn't counted: at level 11, 10 are completed, which allows 10 / 5 + 1 = 3
    // islands if the list has that many.
    const int completed = PlayerModel->GetCurrentLevel() - 1;
    const int unlocked = static_cast<int>(PlayerModel->GetAllIslandInfos().size());
    const int last = PlayerModel->GetLastUnlockedIslandIndex();
    if (last >= 0 && unlocked < PreLevelSuccessUpdateMetaDataCommand::Allowed(completed, MetaModel->IslandCount()) &&
        last == PlayerModel->GetSelectedIslandIndex() && PlayerModel->HasLastIslandHouseBuilt()) {
        // HasLoadedFromLevel stays false here, unlike in PreLevelSuccessUpdateMetaDataCommand.
        MetaTransitionData transition;
        transition.HasNewIslandUnlocked = true;
        MetaModel->SetMetaTransitionData(transition);
        PlayerModel->UnlockNewIsland();
        Release();
        return;
    }
    Fail();
}

} // namespace meta
