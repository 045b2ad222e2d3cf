/*
 * Declares the mediator between the customization panel and the rest of the game. It reads the
 * player and meta models to fill the view and turns the view's clicks into shared signals.
 */
#pragma once
#include "framework/view/MVCMediator.h"
#include "game/model/IGameModel.h"
#include "game/model/IPlayerModel.h"
#include "game/signals/GameSignals.h"
#include "inject/SignalCore.h"
#include "meta/IMetaModel.h"
#include "meta/MetaCustomizationScreensView.h"
#include "meta/MetaSignals.h"

#include <memory>

namespace meta {

// The customization panel's clicks as meta signals, and its refills.
class MetaCustomizationScreensMediator : public framework::MVCMediator<MetaCustomizationScreensView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<meta::MetaSignals> MetaSignals;
    std::shared_ptr<game::GameSignals> GameSignals;
    std::shared_ptr<game::IPlayerModel> PlayerModel;
    std::shared_ptr<game::IGameModel> GameModel;
    std::shared_ptr<IMetaModel> MetaModel;

private:
    void Refill();
    // Shared by the Customize click and the direct opening at registration, so both block the
    // status and announce the opening.
    void OnCustomizeClicked();
    // The first five belong to the view's signals, the last to the shared update signal.
    inject::ListenerId _tab{}, _item{}, _customize{}, _done{}, _back{}, _update{};
};

} // namespace meta
