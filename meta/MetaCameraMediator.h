#pragma once
#include "framework/view/MVCMediator.h"
#include "inject/SignalCore.h"
#include "meta/IMetaModel.h"
#include "meta/MetaCameraView.h"
#include "meta/MetaSignals.h"
#include "meta/SwipeSignals.h"

#include <memory>

namespace meta {

// Gives the model the camera, relays the camera's swipes and moves it on island changes.
class MetaCameraMediator : public framework::MVCMediator<MetaCameraView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<meta::SwipeSignals> SwipeSignals;
    std::shared_ptr<meta::MetaSignals> MetaSignals;
    std::shared_ptr<IMetaModel> MetaModel;

private:
    inject::ListenerId _swipe{}, _gesture{}, _cancelled{}, _moved{}, _change{};
};

} // namespace meta
