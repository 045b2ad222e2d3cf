/*
 * Turns a click on an option into a change of the player's island record, then tells the island
 * and the panel.
 */
#include "meta/SelectCustomizationItemCommand.h"

#include "inject/Injector.h"
#include "meta/CustomizationItem.h"

namespace meta {

void SelectCustomizationItemCommand::Receive(game::TabType tab, CustomizationItem* item) {
    _tab = tab;
    // A missing item becomes -1, which Apply turns down.
    _index = item != nullptr ? item->Index : -1;
}

void SelectCustomizationItemCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, MetaSignals);
}

bool SelectCustomizationItemCommand::Apply(game::IPlayerModel& player, meta::MetaSignals& signals, int island, game::TabType tab, int index) {
    // Both ranges are checked before the record is fetched, so a refusal changes, saves and
    // signals nothing.
    if (island < 0 || island >= static_cast<int>(player.GetAllIslandInfos().size())) return false;
    if (index < 0 || index >= game::IslandHouseCustomization::OptionCount) return false;
    game::IslandHouseCustomization& record = player.GetIslandInfo(island).CustomizationInfo;
    // Price and currency play no part here: any valid option becomes owned.
    if (!record.HasItemBought(tab, index)) record.SetItemAsBought(tab, index);
    record.SelectItem(tab, index);
    player.Save();
    // Sent after the save, so listeners find the new selection.
    signals.ChangeCustomizationItem.Dispatch(tab, index);
    signals.UpdateCustomizationPanel.Dispatch();
    return true;
}

void SelectCustomizationItemCommand::Execute() { Apply(*PlayerModel, *MetaSignals, PlayerModel->GetSelectedIslandIndex(), _tab, _index); }

} // namespace meta
