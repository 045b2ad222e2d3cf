/*
 * Passes the build panel's input on as signals and feeds progress back to the view. OnRegister
 * first fills the view from the selected island's house and the player's currency, then attaches
 * the listeners. Holding the button leads to BuildHouseInput, while progress and button changes
 * come back as other meta signals.
 */
#include "meta/MetaInputScreensMediator.h"

#include "inject/Injector.h"
#include "meta/IslandVo.h"

namespace meta {

void MetaInputScreensMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(MetaSignals, PlayerModel, MetaModel, AdsSignals, GameSignals);
}

void MetaInputScreensMediator::OnRegister() {
    MVCMediator::OnRegister();
    auto view = View();
    if (!view) return;
    // Without an island at the selected index the view keeps its initial values, but the listeners
    // below are still attached.
    if (const IslandVo* island = MetaModel->GetIsland(PlayerModel->GetSelectedIslandIndex())) {
        const Meta::IslandHouse& house = island->House;
        view->Init(house.SpentCurrency, house.RequiredCurrency, PlayerModel->GetCurrencyAmount(), house.GetNextPartRequiredCurrency());
        // Must follow Init, which may have shown the advert buttons.
        if (house.HasBuilt()) view->OnCloseBuildHouseInputPanel(); // nothing left to build here
    }
    _input = view->BuildHouseInput.AddListener([this] { MetaSignals->BuildHouseInput.Dispatch(); });
    _get = view->GetExtraCurrencyBuildHouse.AddListener([this] { AdsSignals->RequestExtraCurrencyMetaHouseBuild.Dispatch(); });
    _noThanks = view->NoThanksCurrencyBuildHouse.AddListener([this] {
        // This also reaches the _close listener below, which hides the buttons and ends a hold.
        MetaSignals->CloseBuildHouseInputPanel.Dispatch();
        GameSignals->QuitMeta.Dispatch();
    });
    // Builds a listener from a view method. The inner lambda copies the method pointer and looks
    // the view up on each signal, so a view that is gone is skipped.
    const auto call = [this](void (MetaInputScreensView::*method)()) {
        return [this, method] {
            if (auto v = View()) (v.get()->*method)();
        };
    };
    _progressed = MetaSignals->BuildProgressed.AddListener([this](int spent) {
        if (auto v = View()) v->OnBuildProgressed(spent);
    });
    _openBuild = MetaSignals->OpenBuildHouseButton.AddListener(call(&MetaInputScreensView::OnOpenBuildHouseButton));
    _openExtra = MetaSignals->OpenExtraCurrencyBuildHouseButton.AddListener(call(&MetaInputScreensView::OnOpenExtraCurrencyBuildHouseButton));
    _close = MetaSignals->CloseBuildHouseInputPanel.AddListener(call(&MetaInputScreensView::OnCloseBuildHouseInputPanel));
}

void MetaInputScreensMediator::OnRemove() {
    MVCMediator::OnRemove();
    MetaSignals->BuildProgressed.RemoveListener(_progressed);
    MetaSignals->OpenBuildHouseButton.RemoveListener(_openBuild);
    MetaSignals->OpenExtraCurrencyBuildHouseButton.RemoveListener(_openExtra);
    MetaSignals->CloseBuildHouseInputPanel.RemoveListener(_close);
    // These three signals are members of the view, so without a view there is nothing to detach.
    if (auto view = View()) {
        view->BuildHouseInput.RemoveListener(_input);
        view->GetExtraCurrencyBuildHouse.RemoveListener(_get);
        view->NoThanksCurrencyBuildHouse.RemoveListener(_noThanks);
    }
}

} // namespace meta
