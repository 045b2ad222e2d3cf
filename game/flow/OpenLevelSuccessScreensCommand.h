#pragma once
#include "game/model/IPlayerModel.h"
#include "framework/screen/ScreenSignals.h"
#include "inject/Command.h"

#include <memory>

namespace game {

// Reports the success and opens the success panel (the bonus one on a bonus level).
class OpenLevelSuccessScreensCommand : public inject::Command {
public:
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<IPlayerModel> Player;
    std::shared_ptr<framework::ScreenSignals> ScreenSignals;
};

} // namespace game
