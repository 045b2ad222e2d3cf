/*
 * Adds the configured amount to the player's currency, then starts the earn animation and asks the
 * customization panel to update.
 */
#include "meta/EarnExtraCurrencyMetaCustomizationCommand.h"

#include "inject/Injector.h"

namespace meta {

void EarnExtraCurrencyMetaCustomizationCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, TopBarSignals, AdsModel, MetaSignals, MetaModel);
}

void EarnExtraCurrencyMetaCustomizationCommand::Execute() {
    const int amount = AdsModel->ExtraCurrencyMetaCustomizationAmount();
    // The currency is added before both signals, so listeners that read the model see the new
    // balance.
    PlayerModel->AddCurrency(amount);
    TopBarSignals->StartCurrencyEarnAnimation.Dispatch(amount);
    MetaSignals->UpdateCustomizationPanel.Dispatch();
}

} // namespace meta
