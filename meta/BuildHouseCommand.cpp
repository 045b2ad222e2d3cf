/*
 * Pays for and builds the next part of the selected island's house, then tells the meta screen and
 * the top bar what was spent. An unfinished house ends the command there. A finished one also
 * reports an event, blocks the game status, closes the build panel and opens customization after a
 * delay.
 */
#include "meta/BuildHouseCommand.h"

#include "game/data/GameScreens.h"
#include "game/data/LevelIdentifier.h"
#include "inject/ContextKeys.h"
#include "inject/Injector.h"
#include "meta/IslandVo.h"
#include "meta/MetaPanels.h"
#include "services/Services.h"
#include "tween/Tween.h"

namespace meta {

void BuildHouseCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, MetaModel, MetaSignals, TopBarSignals, ScreenSignals, GameModel);
    in.Named(Context, inject::ContextKeys::Context);
}

// Currency is not checked here; CheckBuildHousePreInputCommand holds that test.
void BuildHouseCommand::Execute() {
    const int selected = PlayerModel->GetSelectedIslandIndex();
    IslandVo* island = MetaModel->GetIsland(selected);
    if (island == nullptr || island->House.HasBuilt()) return;
    Meta::IslandHouse& house = island->House;
    // Read before Build(), while the next part is still the one being paid for.
    const int cost = house.GetNextPartRequiredCurrency();
    PlayerModel->SpendCurrency(cost);
    const int built = house.Build();
    // Both marks go to the island being built, so the flag can never land on another island.
    PlayerModel->SetIslandHouseLastBuiltPartIndex(built);
    PlayerModel->GetSelectedIslandInfo().HasBuilt = house.HasBuilt();
    MetaSignals->BuildProgressed.Dispatch(cost);
    TopBarSignals->StartCurrencySpentAnimation.Dispatch(cost);
    if (!house.HasBuilt()) return;

    services::Services::Publisher().Event(
        "finish_house_build", {{"level_id", game::LevelIdentifier(PlayerModel->GetCurrentLevel())}, {"meta_id", std::to_string(selected)}});
    GameModel->Status()->Block();
    MetaSignals->CloseBuildHouseInputPanel.Dispatch();
    // Belongs to the island scene: leaving before it fires leaves no panel and no flag behind.
    auto meta = MetaModel;
    // The delayed call captures these copies instead of this, so it does not depend on the command
    // still existing.
    auto screens = ScreenSignals;
    tween::Tween::DelayedCall(kCustomizationDelay, [meta, screens] {
        // Read when the call fires and written back whole, so the other transition flags keep
        // their current values.
        MetaTransitionData transition = meta->GetMetaTransitionData();
        transition.HasLastHouseBuilt = true;
        meta->SetMetaTransitionData(transition);
        OpenMetaPanel(*screens, game::GameScreens::MetaCustomization, game::PanelLayer::Gameplay);
    }, true, Context ? Context->LifetimeToken() : std::weak_ptr<const void>{});
}

} // namespace meta
