#include "game/screens/SettingsScreensMediator.h"

#include "game/data/GameScreens.h"
#include "inject/Injector.h"

#include <algorithm>

namespace game {

void SettingsScreensMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(PlayerModel, GameSignals, ScreenSignals, ScreenModel, LevelInput);
}

void SettingsScreensMediator::OnRegister() {
    MVCMediator::OnRegister();
    auto view = View();
    if (!view) return;
    view->Init(PlayerModel->IsHapticActive());
    view->Open();
    _close = view->CloseSettings.AddListener([this] { OnCloseSettings(); });
    _haptic = view->HapticToggle.AddListener([this](bool active) { OnHapticToggle(active); });
}

void SettingsScreensMediator::OnRemove() {
    MVCMediator::OnRemove();
    if (auto view = View()) {
        view->CloseSettings.RemoveListener(_close);
        view->HapticToggle.RemoveListener(_haptic);
    }
}

void SettingsScreensMediator::OnCloseSettings() {
    GameSignals->UnBlockGameStatus.Dispatch();
    auto view = View();
    const std::shared_ptr<framework::IPanelVo> own = view ? view->GetVo() : nullptr;
    // Over a success or bonus panel going back would open (and pay) it again.
    const bool overOffer = ScreenModel->HasScreenOpened(GameScreens::LevelSuccess) ||
                           ScreenModel->HasScreenOpened(GameScreens::BonusLevelUnlocked) ||
                           ScreenModel->HasScreenOpened(GameScreens::BonusLevelSuccess);
    if (!overOffer && CanGoBack(own)) {
        ScreenSignals->GoBackScreen.Dispatch();
        return;
    }
    ClearPopupLayer(own);
}

bool SettingsScreensMediator::CanGoBack(const std::shared_ptr<framework::IPanelVo>& own) const {
    const auto& history = ScreenModel->History();
    // Going back drops the last record and shows the one before: the popup's must be the last.
    if (!own || history.size() < 2 || history.back() != own) return false;
    const std::shared_ptr<framework::IPanelVo>& previous = history[history.size() - 2];
    // Only a panel of the popup's own layer replaces the popup when it is shown again.
    if (!previous || previous->LayerIndex != own->LayerIndex) return false;
    // The meta button is gone once the level has had its first input.
    if (previous->Key == GameScreens::MetaButton && LevelInput && LevelInput->IsFirstInputDone()) return false;
    return true;
}

void SettingsScreensMediator::ClearPopupLayer(const std::shared_ptr<framework::IPanelVo>& own) {
    auto& history = ScreenModel->History();
    if (own) {
        const auto found = std::find(history.rbegin(), history.rend(), own);
        if (found != history.rend()) history.erase(std::next(found).base());
    }
    ScreenSignals->ClearLayerPanel.Dispatch(own ? own->LayerIndex : PanelLayer::Popup);
}

} // namespace game
