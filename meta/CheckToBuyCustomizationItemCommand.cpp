/*
 * Decides what a click on a customization option leads to. Receive() stores the click, then
 * Execute() finds the option on the selected island, works out its tag from the player's record
 * and currency, and acts on that tag. Release() lets the selection go on; Fail() stops it, and
 * each path ends in one of the two.
 */
#include "meta/CheckToBuyCustomizationItemCommand.h"

#include "game/data/LevelIdentifier.h"
#include "inject/Injector.h"
#include "meta/CustomizationItem.h"
#include "meta/IslandVo.h"
#include "services/Services.h"

namespace meta {

void CheckToBuyCustomizationItemCommand::Receive(game::TabType tab, CustomizationItem* item) {
    _tab = tab;
    // Kept as a plain pointer without ownership, so the item must still exist when Execute() runs.
    _item = item;
}

void CheckToBuyCustomizationItemCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, MetaSignals, AdsSignals, TopBarSignals, MetaModel);
}

void CheckToBuyCustomizationItemCommand::Execute() {
    Retain();
    const int selected = PlayerModel->GetSelectedIslandIndex();
    const IslandVo* island = MetaModel->GetIsland(selected);
    // -1 stands for no item.
    const int index = _item != nullptr ? _item->Index : -1;
    const IslandCustomizationItemVo* option = island != nullptr ? island->IslandCustomizationVo.Item(_tab, index) : nullptr;
    // The island may list more options than the player's record has places for, so the index is
    // held to both.
    if (option == nullptr || index >= game::IslandHouseCustomization::OptionCount || selected > PlayerModel->GetLastUnlockedIslandIndex()) {
        Fail();
        return;
    }
    // A reference, so the purchase below is written into the player's own record.
    game::IslandHouseCustomization& record = PlayerModel->GetSelectedIslandInfo().CustomizationInfo;
    // The tag on the button may be stale (a late reward changed the currency): decide afresh.
    const TagType tag = UpdateTagType(record.HasItemBought(_tab, index), option->PurchaseType, PlayerModel->GetCurrencyAmount(), option->Price);
    switch (tag) {
    case TagType::Free:
    case TagType::Bought: Release(); return;
    case TagType::EnoughCurrency:
        // The next click passes this mark to UpdateTagType, together with the currency that is
        // left.
        record.SetItemAsBought(_tab, index);
        PlayerModel->SpendCurrency(option->Price);
        TopBarSignals->StartCurrencySpentAnimation.Dispatch(option->Price);
        services::Services::Publisher().Event("buy_meta_item", {{"level_id", game::LevelIdentifier(PlayerModel->GetCurrentLevel())},
                                                                {"meta_id", std::to_string(selected)},
                                                                {"item_index", std::to_string(static_cast<int>(_tab))}});
        Release();
        return;
    case TagType::NotEnoughCurrency:
        // Nothing is charged or marked here; the player is only offered more currency.
        MetaSignals->OpenExtraCurrencyCustomizationButton.Dispatch();
        Fail();
        return;
    case TagType::RV:
        AdsSignals->RequestCustomizationItemMeta.Dispatch(_tab, _item);
        // Ends this click at once; the advert request carries the tab and item with it.
        Fail();
        return;
    }
    // Reached only if the tag matches no case, so a retained command is still ended.
    Fail();
}

} // namespace meta
