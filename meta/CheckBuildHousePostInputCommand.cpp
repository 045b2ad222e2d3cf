/*
 * Chooses which build control to signal from the player's currency, the advert reward and the next
 * part's cost. The choice is a static method, so it can be made without a command object.
 */
#include "meta/CheckBuildHousePostInputCommand.h"

#include "inject/Injector.h"
#include "meta/IslandVo.h"

namespace meta {

void CheckBuildHousePostInputCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, MetaModel, MetaSignals, AdsModel);
}

void CheckBuildHousePostInputCommand::ShowAffordability(game::IPlayerModel& player, IMetaModel& meta, meta::MetaSignals& signals,
                                                        int advertAmount, bool buildButtonWhenAffordable) {
    const IslandVo* island = meta.GetIsland(player.GetSelectedIslandIndex());
    if (island == nullptr || island->House.HasBuilt()) return;
    const int currency = player.GetCurrencyAmount();
    // When the part is affordable and the flag is false, as from Execute(), no signal is sent.
    if (island->House.AvailableToBuildNextPart(currency)) {
        if (buildButtonWhenAffordable) signals.OpenBuildHouseButton.Dispatch();
        return;
    }
    // Widened so the sum cannot overflow int. With 30 currency and a 50 advert, a cost of 80 gets
    // the offer and 81 closes the panel.
    if (static_cast<long long>(currency) + advertAmount < island->House.GetNextPartRequiredCurrency())
        signals.CloseBuildHouseInputPanel.Dispatch();
    else
        signals.OpenExtraCurrencyBuildHouseButton.Dispatch();
}

void CheckBuildHousePostInputCommand::Execute() {
    Retain();
    ShowAffordability(*PlayerModel, *MetaModel, *MetaSignals, AdsModel->ExtraCurrencyMetaHouseBuildAmount(), false);
    Fail();
}

} // namespace meta
