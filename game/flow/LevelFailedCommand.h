#pragma once
#include "game/model/IPlayerModel.h"
#include "framework/screen/ScreenSignals.h"
#include "inject/Command.h"

#include <memory>

namespace game {

// Reports the failure and opens the failure panel.
class LevelFailedCommand : public inject::Command {
public:
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<IPlayerModel> PlayerModel;
    std::shared_ptr<framework::ScreenSignals> ScreenSignals;
};

} // namespace game
