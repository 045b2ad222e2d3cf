#pragma once
#include "framework/view/MVCMediator.h"
#include "game/model/IPlayerModel.h"
#include "game/model/ISceneModel.h"
#include "game/screens/FakeLevelUnlockedScreensView.h"
#include "game/signals/Level_Signals.h"

#include <memory>

namespace game {

// Shows the offer of the level about to be played and answers its two buttons.
class FakeLevelUnlockedScreensMediator : public framework::MVCMediator<FakeLevelUnlockedScreensView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<Level_Signals> LevelSignals;
    std::shared_ptr<IPlayerModel> PlayerModel;
    std::shared_ptr<ISceneModel> SceneModel;

private:
    inject::ListenerId _getIt{}, _loseIt{};
};

} // namespace game
