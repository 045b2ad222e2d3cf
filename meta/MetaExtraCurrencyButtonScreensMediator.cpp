/*
 * Connects the button view to the shared signals: an open signal slides it in with the amount from
 * the ads model, a quit slides it out, and its click becomes an advert request.
 */
#include "meta/MetaExtraCurrencyButtonScreensMediator.h"

#include "inject/Injector.h"

namespace meta {

void MetaExtraCurrencyButtonScreensMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(GameSignals, AdsSignals, AdsModel, MetaSignals);
}

void MetaExtraCurrencyButtonScreensMediator::OnRegister() {
    MVCMediator::OnRegister();
    auto view = View();
    if (!view) return;
    _open = MetaSignals->OpenExtraCurrencyCustomizationButton.AddListener([this] {
        // The amount is read at each opening, so a changed value shows the next time.
        if (auto v = View()) v->EnableRewardButton(AdsModel->ExtraCurrencyMetaCustomizationAmount());
    });
    _quit = GameSignals->QuitMeta.AddListener([this] {
        if (auto v = View()) v->AnimateOut(false);
    });
    _get = view->GetExtraCurrency.AddListener([this] { AdsSignals->RequestExtraCurrencyMetaCustomization.Dispatch(); });
    view->AnimateOut(true);
}

void MetaExtraCurrencyButtonScreensMediator::OnRemove() {
    MVCMediator::OnRemove();
    // The listeners capture this mediator, so they must be detached before it goes away.
    MetaSignals->OpenExtraCurrencyCustomizationButton.RemoveListener(_open);
    GameSignals->QuitMeta.RemoveListener(_quit);
    if (auto view = View()) view->GetExtraCurrency.RemoveListener(_get);
}

} // namespace meta
