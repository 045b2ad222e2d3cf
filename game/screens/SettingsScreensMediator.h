#pragma once
#include "framework/screen/IScreenModel.h"
#include "framework/screen/ScreenSignals.h"
#include "framework/view/MVCMediator.h"
#include "game/model/IPlayerModel.h"
#include "game/screens/LevelInputModel.h"
#include "game/screens/SettingsScreensView.h"
#include "game/signals/GameSignals.h"

#include <memory>

namespace game {

// Stores the haptic switch and closes the popup so that nothing of it stays behind.
class SettingsScreensMediator : public framework::MVCMediator<SettingsScreensView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;
    void OnHapticToggle(bool isActive) { GameSignals->SetHapticSettings.Dispatch(isActive); }
    void OnCloseSettings();

    std::shared_ptr<IPlayerModel> PlayerModel;
    std::shared_ptr<game::GameSignals> GameSignals;
    std::shared_ptr<framework::ScreenSignals> ScreenSignals;
    std::shared_ptr<framework::IScreenModel> ScreenModel;
    std::shared_ptr<LevelInputModel> LevelInput;

private:
    // Whether going back would show again what lay under the popup on its layer, as it was.
    [[nodiscard]] bool CanGoBack(const std::shared_ptr<framework::IPanelVo>& own) const;
    void ClearPopupLayer(const std::shared_ptr<framework::IPanelVo>& own);

    inject::ListenerId _close{}, _haptic{};
};

} // namespace game
