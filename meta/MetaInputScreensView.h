/*
 * Declares the build panel's view: pointer and click handlers take the input, three signals carry
 * it out, and the remaining calls set amounts and button states.
 */
#pragma once
#include "engine/Handle.h"
#include "framework/screen/MVCAnimatedView.h"
#include "inject/Signal.h"
#include "meta/MetaSettings.h"
#include "ui/Button.h"
#include "ui/Callable.h"
#include "ui/Text.h"

#include <memory>

namespace meta {

// The "MetaInput" build panel: hold the build button to build; the advert offer when short.
class MetaInputScreensView : public framework::MVCAnimatedView, public ui::Callable {
public:
    MetaInputScreensView();
    MetaInputScreensView(const MetaInputScreensView& other);

    void Update() override;

    // Sets the amounts and the text and opens the advert offer if the currency is short, but
    // doesn't show the build button itself.
    void Init(int spentAmountToBuildHouse, int requiredAmountToBuildHouse, int playerCurrency, int requiredCurrencyNextPartToBuildHouse);
    void SetProgressionCurrencyText();
    void OnBuildProgressed(int spentAmount);
    void OnOpenBuildHouseButton();
    void OnOpenExtraCurrencyBuildHouseButton();
    void OnCloseBuildHouseInputPanel();
    void OnPointerDown();
    void OnPointerUp();
    void OnPointerExit();
    void OnClick_Get100Currency();
    void OnClick_NoThanks100Currency();
    [[nodiscard]] bool IsHolding() const { return _isHolding; }

    // Sent by Update repeatedly during a hold, not once per press.
    inject::Signal<> BuildHouseInput;
    inject::Signal<> GetExtraCurrencyBuildHouse;
    inject::Signal<> NoThanksCurrencyBuildHouse;
    // May be null; Update then waits 0.2 seconds between steps.
    std::shared_ptr<MetaSettings> _metaSettings;
    engine::Handle<ui::Text> _txtProgressionCurrency;
    engine::Handle<ui::Button> _btnBuildHouseInput;
    engine::Handle<ui::Button> _btnGet100Currency;
    engine::Handle<ui::Button> _btnNoThanks100Currency;
    // Set by pointer-down; cleared by pointer-up, pointer-exit, the advert offer and closing.
    bool _isHolding = false;
    int _requiredAmountToBuildHouse = 0;
    int _spentAmountToBuildHouse = 0;
    // Engine time that must be passed before the next step; the initial 0 lets the first press
    // build without a wait.
    float _nextBuildTime = 0;

    // Lists the same five members as the copy constructor; hold state and amounts stay out.
    template <class F> static void Fields(F& f) {
        MVCAnimatedView::Fields(f);
        f.Field("_metaSettings", &MetaInputScreensView::_metaSettings);
        f.Field("_txtProgressionCurrency", &MetaInputScreensView::_txtProgressionCurrency);
        f.Field("_btnBuildHouseInput", &MetaInputScreensView::_btnBuildHouseInput);
        f.Field("_btnGet100Currency", &MetaInputScreensView::_btnGet100Currency);
        f.Field("_btnNoThanks100Currency", &MetaInputScreensView::_btnNoThanks100Currency);
    }

private:
    void ShowButtons(bool build, bool advert);
};

} // namespace meta
