#pragma once
#include "game/data/TabType.h"
#include "game/model/IPlayerModel.h"
#include "meta/MetaRewardedCommand.h"
#include "meta/MetaSignals.h"

#include <memory>
#include <tuple>

namespace meta {

// The advert of an advert-locked option; a reward makes the option owned and selected. The
// tab, option and island are taken at the click: the option button may be gone by the answer.
class DisplayRewardedMetaGetCustomizationItemCommand : public MetaRewardedCommand {
public:
    using Receives = std::tuple<game::TabType, CustomizationItem*>;
    void Receive(game::TabType tab, CustomizationItem* item);
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<game::IPlayerModel> PlayerModel;
    std::shared_ptr<meta::MetaSignals> MetaSignals;

protected:
    [[nodiscard]] std::string Placement() const override;
    void OnGranted() override;

private:
    game::TabType _tab = game::TabType::Roof;
    int _index = -1;
    int _island = -1;
};

} // namespace meta
