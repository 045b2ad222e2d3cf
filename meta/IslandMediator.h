#pragma once
#include "framework/view/MVCMediator.h"
#include "game/model/IPlayerModel.h"
#include "inject/SignalCore.h"
#include "meta/IslandView.h"
#include "meta/MetaSignals.h"

#include <memory>

namespace meta {

// Shows a chosen option on the island when it is the selected one.
class IslandMediator : public framework::MVCMediator<IslandView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<meta::MetaSignals> MetaSignals;
    std::shared_ptr<game::IPlayerModel> PlayerModel;

private:
    inject::ListenerId _change{};
};

} // namespace meta
