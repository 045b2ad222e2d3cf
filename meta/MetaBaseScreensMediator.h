#pragma once
#include "framework/view/MVCMediator.h"
#include "game/model/IPlayerModel.h"
#include "inject/SignalCore.h"
#include "meta/MetaBaseScreensView.h"
#include "meta/MetaSignals.h"

#include <memory>

namespace meta {

// Keeps the header's island number in step with the selection.
class MetaBaseScreensMediator : public framework::MVCMediator<MetaBaseScreensView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<meta::MetaSignals> MetaSignals;
    std::shared_ptr<game::IPlayerModel> PlayerModel;

private:
    inject::ListenerId _completed{};
};

} // namespace meta
