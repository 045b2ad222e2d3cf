#include "meta/EarnExtraCurrencyMetaHouseBuildCommand.h"

#include "inject/Injector.h"
#include "meta/CheckBuildHousePostInputCommand.h"

namespace meta {

void EarnExtraCurrencyMetaHouseBuildCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, TopBarSignals, AdsModel, MetaSignals, MetaModel);
}

void EarnExtraCurrencyMetaHouseBuildCommand::Execute() {
    const int amount = AdsModel->ExtraCurrencyMetaHouseBuildAmount();
    PlayerModel->AddCurrency(amount);
    TopBarSignals->StartCurrencyEarnAnimation.Dispatch(amount);
    // The build button only when it can build; otherwise the offer again or nothing, as after a step.
    CheckBuildHousePostInputCommand::ShowAffordability(*PlayerModel, *MetaModel, *MetaSignals, amount, true);
}

} // namespace meta
