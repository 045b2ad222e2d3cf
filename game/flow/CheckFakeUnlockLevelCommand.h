#pragma once
#include "game/model/IPlayerModel.h"
#include "framework/screen/ScreenSignals.h"
#include "game/model/ISceneModel.h"
#include "inject/Command.h"

#include <memory>

namespace game {

// Before a level marked for it, shows the fake-unlock offer and stops the sequence.
class CheckFakeUnlockLevelCommand : public inject::Command {
public:
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<IPlayerModel> PlayerModel;
    std::shared_ptr<framework::ScreenSignals> ScreenSignals;
    std::shared_ptr<ISceneModel> SceneModel;
};

} // namespace game
