#pragma once
#include "framework/view/MVCMediator.h"
#include "game/model/IPlayerModel.h"
#include "game/screens/GameplayScreensView.h"
#include "game/signals/Level_Signals.h"

#include <memory>

namespace game {

// Feeds the heads-up display from the level's signals; its cheat button wins the level.
class GameplayScreensMediator : public framework::MVCMediator<GameplayScreensView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;
    void OnLevelPrepare();
    void OnCheatLevelSuccess();

    std::shared_ptr<Level_Signals> LevelSignals;
    std::shared_ptr<IPlayerModel> PlayerModel;

private:
    inject::ListenerId _cheat{}, _started{}, _progressed{}, _restart{};
};

} // namespace game
