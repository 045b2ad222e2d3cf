/*
 * Runs the hold-to-build input and the panel's button states. Pointer handlers set a flag, and
 * Update turns that flag into BuildHouseInput signals at a limited rate. ShowButtons switches
 * between building, the advert offer and nothing, and the last two states also end a hold. The
 * spent amount is kept here and grows with each progress report.
 */
#include "meta/MetaInputScreensView.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace meta {

namespace {

void Show(const engine::Handle<ui::Button>& button, bool shown) {
    if (auto* b = button.Get()) b->gameObject()->SetActive(shown);
}

} // namespace

MetaInputScreensView::MetaInputScreensView() {
    Expose("OnPointerDown", &MetaInputScreensView::OnPointerDown);
    Expose("OnPointerUp", &MetaInputScreensView::OnPointerUp);
    Expose("OnPointerExit", &MetaInputScreensView::OnPointerExit);
    Expose("OnClick_Get100Currency", &MetaInputScreensView::OnClick_Get100Currency);
    Expose("OnClick_NoThanks100Currency", &MetaInputScreensView::OnClick_NoThanks100Currency);
}

// The copy shares the settings object and takes the handles; hold state, amounts and signals start
// fresh.
MetaInputScreensView::MetaInputScreensView(const MetaInputScreensView& other)
    : framework::MVCAnimatedView(other),
      ui::Callable(other),
      _metaSettings(other._metaSettings),
      _txtProgressionCurrency(other._txtProgressionCurrency),
      _btnBuildHouseInput(other._btnBuildHouseInput),
      _btnGet100Currency(other._btnGet100Currency),
      _btnNoThanks100Currency(other._btnNoThanks100Currency) {}

void MetaInputScreensView::Update() {
    // _nextBuildTime survives a release, so quick tapping can't beat the rate. After a step at
    // 10.0 seconds with a rate of 0.2, the next one needs a time above 10.2.
    if (!_isHolding || engine::Time::time() <= _nextBuildTime) return;
    _nextBuildTime = engine::Time::time() + (_metaSettings ? _metaSettings->IslandHouse.InputRate : 0.2f);
    BuildHouseInput.Dispatch();
}

void MetaInputScreensView::Init(int spentAmountToBuildHouse, int requiredAmountToBuildHouse, int playerCurrency,
                                int requiredCurrencyNextPartToBuildHouse) {
    _spentAmountToBuildHouse = spentAmountToBuildHouse;
    _requiredAmountToBuildHouse = requiredAmountToBuildHouse;
    // With 30 in hand and a next part at 50 the advert offer opens; with exactly 50 the buttons
    // stay as they are.
    if (playerCurrency < requiredCurrencyNextPartToBuildHouse) OnOpenExtraCurrencyBuildHouseButton();
    SetProgressionCurrencyText();
}

void MetaInputScreensView::SetProgressionCurrencyText() {
    if (auto* text = _txtProgressionCurrency.Get())
        text->SetText("<color=#DB0000>" + std::to_string(_spentAmountToBuildHouse) + "</color>/" + std::to_string(_requiredAmountToBuildHouse));
}

void MetaInputScreensView::OnBuildProgressed(int spentAmount) {
    // The argument is an increment, not a total: 40 spent and a report of 10 give 50.
    _spentAmountToBuildHouse += spentAmount;
    SetProgressionCurrencyText();
}

void MetaInputScreensView::ShowButtons(bool build, bool advert) {
    Show(_btnBuildHouseInput, build);
    Show(_btnGet100Currency, advert);
    Show(_btnNoThanks100Currency, advert);
}

void MetaInputScreensView::OnOpenBuildHouseButton() { ShowButtons(true, false); }

void MetaInputScreensView::OnOpenExtraCurrencyBuildHouseButton() {
    ShowButtons(false, true);
    // The button under the finger has just been hidden, so its pointer-up may not come; without
    // this, Update could go on asking for build steps.
    _isHolding = false;
}

void MetaInputScreensView::OnCloseBuildHouseInputPanel() {
    ShowButtons(false, false);
    _isHolding = false;
}

void MetaInputScreensView::OnPointerDown() { _isHolding = true; }
void MetaInputScreensView::OnPointerUp() { _isHolding = false; }
void MetaInputScreensView::OnPointerExit() { _isHolding = false; }
void MetaInputScreensView::OnClick_Get100Currency() { GetExtraCurrencyBuildHouse.Dispatch(); }
void MetaInputScreensView::OnClick_NoThanks100Currency() { NoThanksCurrencyBuildHouse.Dispatch(); }

} // namespace meta
