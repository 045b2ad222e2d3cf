#pragma once
#include "game/model/IAdsModel.h"
#include "game/model/IPlayerModel.h"
#include "meta/IMetaModel.h"
#include "meta/MetaSignals.h"
#include "inject/Command.h"

#include <memory>

namespace meta {

// After a build step: offers the build advert or closes the build buttons once the next item is out of reach.
class CheckBuildHousePostInputCommand : public inject::Command {
public:
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    // The build panel state for the selected island: build, advert offer, or nothing.
    static void ShowAffordability(game::IPlayerModel& player, IMetaModel& meta, meta::MetaSignals& signals, int advertAmount,
                                  bool buildButtonWhenAffordable);

    std::shared_ptr<game::IPlayerModel> PlayerModel;
    std::shared_ptr<IMetaModel> MetaModel;
    std::shared_ptr<meta::MetaSignals> MetaSignals;
    std::shared_ptr<game::IAdsModel> AdsModel;
};

} // namespace meta
