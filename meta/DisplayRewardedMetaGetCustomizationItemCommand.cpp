/*
 * Runs a rewarded advert for one option and applies the option once the reward is granted. Receive
 * stores the tab and index, Execute adds the island and starts the advert, and OnGranted uses the
 * three stored values.
 */
#include "meta/DisplayRewardedMetaGetCustomizationItemCommand.h"

#include "engine/Fields.h"
#include "inject/Injector.h"
#include "meta/CustomizationItem.h"
#include "meta/SelectCustomizationItemCommand.h"

namespace meta {

void DisplayRewardedMetaGetCustomizationItemCommand::Receive(game::TabType tab, CustomizationItem* item) {
    _tab = tab;
    // A null item becomes -1, which Execute turns into a failure before any advert is asked for.
    _index = item != nullptr ? item->Index : -1;
}

void DisplayRewardedMetaGetCustomizationItemCommand::InjectMembers(inject::Injector& in) {
    MetaRewardedCommand::InjectMembers(in);
    in(PlayerModel, MetaSignals);
}

void DisplayRewardedMetaGetCustomizationItemCommand::Execute() {
    _island = PlayerModel->GetSelectedIslandIndex();
    if (_index < 0) {
        Fail();
        return;
    }
    MetaRewardedCommand::Execute();
}

// Joins the tab's entry name and the index: an entry named Tree with index 2 gives "Tree_2".
std::string DisplayRewardedMetaGetCustomizationItemCommand::Placement() const {
    std::string tab = "Roof";
    for (const auto& entry : game::EnumEntries(game::TabType{}))
        if (entry.value == _tab) tab = entry.name;
    return tab + "_" + std::to_string(_index);
}

void DisplayRewardedMetaGetCustomizationItemCommand::OnGranted() {
    if (SelectCustomizationItemCommand::Apply(*PlayerModel, *MetaSignals, _island, _tab, _index)) Release();
    else Fail();
}

} // namespace meta
