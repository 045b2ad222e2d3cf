#pragma once
#include "game/data/TabType.h"
#include "game/model/IPlayerModel.h"
#include "inject/Command.h"
#include "meta/MetaSignals.h"

#include <memory>
#include <tuple>

namespace meta {

// Makes the clicked option owned and selected, saves, and shows it on the island and in the panel.
class SelectCustomizationItemCommand : public inject::Command {
public:
    using Receives = std::tuple<game::TabType, CustomizationItem*>;
    void Receive(game::TabType tab, CustomizationItem* item);
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    // The selection of option `index` of a tab on island `island`; false when the island or option has no record.
    static bool Apply(game::IPlayerModel& player, MetaSignals& signals, int island, game::TabType tab, int index);

    std::shared_ptr<game::IPlayerModel> PlayerModel;
    std::shared_ptr<meta::MetaSignals> MetaSignals;

private:
    game::TabType _tab = game::TabType::Roof;
    int _index = -1;
};

} // namespace meta
