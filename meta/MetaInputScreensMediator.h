/*
 * Declares the mediator that sits between the build panel's view, the player and meta models and
 * the shared signals.
 */
#pragma once
#include "framework/view/MVCMediator.h"
#include "game/model/IPlayerModel.h"
#include "game/signals/AdsSignals.h"
#include "game/signals/GameSignals.h"
#include "inject/SignalCore.h"
#include "meta/IMetaModel.h"
#include "meta/MetaInputScreensView.h"
#include "meta/MetaSignals.h"

#include <memory>

namespace meta {

// The build panel's ticks, advert and no-thanks buttons, and its button states.
class MetaInputScreensMediator : public framework::MVCMediator<MetaInputScreensView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    // InjectMembers fills these five; OnRegister uses the first three at once and the other two
    // inside listeners.
    std::shared_ptr<meta::MetaSignals> MetaSignals;
    std::shared_ptr<game::IPlayerModel> PlayerModel;
    std::shared_ptr<IMetaModel> MetaModel;
    std::shared_ptr<game::AdsSignals> AdsSignals;
    std::shared_ptr<game::GameSignals> GameSignals;

private:
    // _input, _get and _noThanks belong to signals on the view, the other four to MetaSignals.
    inject::ListenerId _input{}, _get{}, _noThanks{}, _progressed{}, _openBuild{}, _openExtra{}, _close{};
};

} // namespace meta
