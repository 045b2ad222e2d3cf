#pragma once
#include "game/data/TabType.h"
#include "game/model/IPlayerModel.h"
#include "game/signals/AdsSignals.h"
#include "game/signals/TopBarSignals.h"
#include "inject/Command.h"
#include "meta/IMetaModel.h"
#include "meta/MetaSignals.h"

#include <memory>
#include <tuple>

namespace meta {

// A click on an option: free and owned ones go on to the selection, an affordable one is
// bought first, a too-expensive one offers extra currency, an advert one asks for its advert.
class CheckToBuyCustomizationItemCommand : public inject::Command {
public:
    using Receives = std::tuple<game::TabType, CustomizationItem*>;
    void Receive(game::TabType tab, CustomizationItem* item);
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<game::IPlayerModel> PlayerModel;
    std::shared_ptr<meta::MetaSignals> MetaSignals;
    std::shared_ptr<game::AdsSignals> AdsSignals;
    std::shared_ptr<game::TopBarSignals> TopBarSignals;
    std::shared_ptr<IMetaModel> MetaModel;

private:
    game::TabType _tab = game::TabType::Roof;
    CustomizationItem* _item = nullptr;
};

} // namespace meta
