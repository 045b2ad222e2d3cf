/*
 * Shows the haptic switch and plays the popup's opening and closing. The mediator calls Init with
 * the stored setting, then Open; clicks come back to it as the HapticToggle and CloseSettings
 * events. The view changes only its own picture of the switch and leaves storing to the listener.
 */
#include "game/screens/SettingsScreensView.h"

#include "engine/GameObject.h"
#include "services/Services.h"
#include "tween/Tween.h"
#include "ui/Image.h"

namespace game {

// The template finds the click handlers by these strings, so they must match the names it uses.
SettingsScreensView::SettingsScreensView() {
    Expose("OnClick_ToggleHaptic", &SettingsScreensView::OnClick_ToggleHaptic);
    Expose("OnClick_Privacy", &SettingsScreensView::OnClick_Privacy);
    Expose("OnClick_CloseSettings", &SettingsScreensView::OnClick_CloseSettings);
}

void SettingsScreensView::Init(bool isHapticActive) {
    _hasCloseAnim = false;
    _isToggleOn = isHapticActive;
    if (auto* privacy = _btnPrivacy.Get()) privacy->gameObject()->SetActive(services::Services::Publisher().ConsentApplies());
    UpdateHapticToggle();
}

void SettingsScreensView::Open() {
    if (auto* overlay = _overlayRect.Get()) overlay->gameObject()->SetActive(true);
    UpdateHapticToggle();
    ui::RectTransform* content = _settingsContentRect.Get();
    if (content == nullptr) return;
    content->localScale = engine::Vector3(0.0f);
    // Stops an earlier scale tween, which would otherwise go on writing the same scale as the new
    // one.
    tween::Tween::KillTarget(content);
    tween::Tween::Scale(*content, 1.0f, 0.3f).SetEase(tween::Ease::OutBack).SetLink(content);
}

void SettingsScreensView::UpdateHapticToggle() {
    ui::Button* button = _btnHaptic.Get();
    if (button == nullptr) return;
    if (auto* image = button->GetComponent<ui::Image>()) image->SetSprite(_isToggleOn ? _toggleOn : _toggleOff);
}

void SettingsScreensView::OnClick_ToggleHaptic() {
    // Flips before dispatching, so listeners get the new state: a switch that was on sends false.
    _isToggleOn = !_isToggleOn;
    UpdateHapticToggle();
    HapticToggle.Dispatch(_isToggleOn);
}

void SettingsScreensView::OnClick_Privacy() { services::Services::Publisher().ShowConsentScreen(2); }

void SettingsScreensView::OnClick_CloseSettings() {
    if (_hasCloseAnim || _closed) return;
    _hasCloseAnim = true;
    // The callback runs 0.3 s later, when the view may be gone, so it holds a handle and not this.
    engine::Handle<SettingsScreensView> self(this);
    auto finish = [self] {
        SettingsScreensView* view = self.Get();
        if (view == nullptr) return;
        view->_hasCloseAnim = false;
        // Set before the dispatch, so a click raised while listeners run is already ignored.
        view->_closed = true;
        view->CloseSettings.Dispatch();
    };
    ui::RectTransform* content = _settingsContentRect.Get();
    // With no content to shrink the popup still has to close, so the event goes out at once.
    if (content == nullptr) {
        finish();
        return;
    }
    tween::Tween::KillTarget(content);
    tween::Tween::Scale(*content, 0.0f, 0.3f).SetEase(tween::Ease::InBack).SetLink(content).OnComplete(finish);
}

} // namespace game
