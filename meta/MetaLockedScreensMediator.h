#pragma once
#include "framework/view/MVCMediator.h"
#include "inject/SignalCore.h"
#include "meta/MetaLockedScreensView.h"
#include "meta/MetaSignals.h"

#include <memory>

namespace meta {

// Opens the padlock when the reveal asks for it.
class MetaLockedScreensMediator : public framework::MVCMediator<MetaLockedScreensView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<meta::MetaSignals> MetaSignals;

private:
    inject::ListenerId _unlock{};
};

} // namespace meta
