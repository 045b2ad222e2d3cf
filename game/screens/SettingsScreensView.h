#pragma once
#include "engine/Handle.h"
#include "game/screens/PanelView.h"
#include "game/screens/ViewEvent.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/Sprite.h"

namespace game {

// The settings popup: the haptic switch, the consent screen where consent applies, close.
class SettingsScreensView : public PanelView {
public:
    SettingsScreensView();

    void Init(bool isHapticActive);
    // Backdrop on; the content grows in over 0.3 s.
    void Open();
    void UpdateHapticToggle();
    void OnClick_ToggleHaptic();
    void OnClick_Privacy();
    // Shrinks the content away, then raises CloseSettings: once for the popup's life.
    void OnClick_CloseSettings();

    engine::Handle<ui::Button> _btnHaptic;
    engine::Handle<ui::Button> _btnClose;
    engine::Handle<ui::Button> _btnCloseInteraction;
    engine::Handle<ui::Button> _btnPrivacy;
    ui::Sprite _toggleOn;
    ui::Sprite _toggleOff;
    engine::Handle<ui::RectTransform> _settingsContentRect;
    engine::Handle<ui::RectTransform> _overlayRect;
    ViewEvent<bool> HapticToggle;
    ViewEvent<> CloseSettings;
    bool _isToggleOn = true;
    bool _hasCloseAnim = false;

    template <class F> static void Fields(F& f) {
        PanelView::Fields(f);
        f.Field("_btnHaptic", &SettingsScreensView::_btnHaptic);
        f.Field("_btnClose", &SettingsScreensView::_btnClose);
        f.Field("_btnCloseInteraction", &SettingsScreensView::_btnCloseInteraction);
        f.Field("_btnPrivacy", &SettingsScreensView::_btnPrivacy);
        f.Field("_toggleOn", &SettingsScreensView::_toggleOn);
        f.Field("_toggleOff", &SettingsScreensView::_toggleOff);
        f.Field("_settingsContentRect", &SettingsScreensView::_settingsContentRect);
        f.Field("_overlayRect", &SettingsScreensView::_overlayRect);
    }

private:
    // Closed already: the popup is on its way out.
    bool _closed = false;
};

} // namespace game
