/*
 * Declares a command that works wholly through injected models and signals and keeps no state of
 * its own between runs. InjectMembers has to fill the pointers before Execute uses them.
 */
#pragma once
#include "game/model/IAdsModel.h"
#include "game/model/IPlayerModel.h"
#include "game/signals/TopBarSignals.h"
#include "inject/Command.h"
#include "meta/IMetaModel.h"
#include "meta/MetaSignals.h"

#include <memory>

namespace meta {

// After the customization advert: the extra currency, then the panel refills.
class EarnExtraCurrencyMetaCustomizationCommand : public inject::Command {
public:
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<game::IPlayerModel> PlayerModel;
    std::shared_ptr<game::TopBarSignals> TopBarSignals;
    // Source of the amount, which is read anew on each run.
    std::shared_ptr<game::IAdsModel> AdsModel;
    std::shared_ptr<meta::MetaSignals> MetaSignals;
    std::shared_ptr<IMetaModel> MetaModel;
};

} // namespace meta
