/*
 * Declares the mediator that links the shared swipe and meta signals to the hint view, with the
 * player and meta models supplying the view's starting state. The four shared pointers are filled
 * by InjectMembers, which has to run before OnRegister dereferences them.
 */
#pragma once
#include "framework/view/MVCMediator.h"
#include "game/model/IPlayerModel.h"
#include "inject/SignalCore.h"
#include "meta/IMetaModel.h"
#include "meta/MetaChangeIslandTutorialScreensView.h"
#include "meta/MetaSignals.h"
#include "meta/SwipeSignals.h"

#include <memory>

namespace meta {

// Feeds the swipe hint the swipes, pulls, build steps and the customization's opening.
class MetaChangeIslandTutorialScreensMediator : public framework::MVCMediator<MetaChangeIslandTutorialScreensView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<meta::SwipeSignals> SwipeSignals;
    std::shared_ptr<meta::MetaSignals> MetaSignals;
    std::shared_ptr<game::IPlayerModel> PlayerModel;
    std::shared_ptr<IMetaModel> MetaModel;

private:
    // Set in OnRegister; OnRemove passes each one back to the signal it came from.
    inject::ListenerId _swiped{}, _arrows{}, _cancelled{}, _built{}, _opened{};
};

} // namespace meta
