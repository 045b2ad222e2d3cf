/*
 * Declares the mediator between the extra-currency button view and the game, ads and meta signals;
 * OnRegister needs the injected pointers to be filled.
 */
#pragma once
#include "framework/view/MVCMediator.h"
#include "game/model/IAdsModel.h"
#include "game/signals/AdsSignals.h"
#include "game/signals/GameSignals.h"
#include "inject/SignalCore.h"
#include "meta/MetaExtraCurrencyButtonScreensView.h"
#include "meta/MetaSignals.h"

#include <memory>

namespace meta {

// Slides the extra-currency button in for a too-expensive option and asks for its advert.
class MetaExtraCurrencyButtonScreensMediator : public framework::MVCMediator<MetaExtraCurrencyButtonScreensView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<game::GameSignals> GameSignals;
    std::shared_ptr<game::AdsSignals> AdsSignals;
    std::shared_ptr<game::IAdsModel> AdsModel;
    // The field hides its type's name inside the class, so the type is written with its namespace.
    std::shared_ptr<meta::MetaSignals> MetaSignals;

private:
    // Kept from OnRegister so that OnRemove can detach the same listeners.
    inject::ListenerId _open{}, _quit{}, _get{};
};

} // namespace meta
