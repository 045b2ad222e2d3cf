/*
 * Gates a build step: Release() lets it go on and Fail() refuses it, with no change to the player
 * or the house.
 */
#include "meta/CheckBuildHousePreInputCommand.h"

#include "inject/Injector.h"
#include "meta/IslandVo.h"

namespace meta {

void CheckBuildHousePreInputCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, MetaModel);
}

void CheckBuildHousePreInputCommand::Execute() {
    Retain();
    const int selected = PlayerModel->GetSelectedIslandIndex();
    const IslandVo* island = MetaModel->GetIsland(selected);
    // Only an unlocked island's house is ever built.
    if (island == nullptr || selected > PlayerModel->GetLastUnlockedIslandIndex() || island->House.HasBuilt() ||
        !island->House.AvailableToBuildNextPart(PlayerModel->GetCurrencyAmount())) {
        Fail();
        return;
    }
    Release();
}

} // namespace meta
