#pragma once
#include "game/model/IPlayerModel.h"
#include "inject/Command.h"

#include <memory>

namespace game {

// Only logs: tutorials record nothing.
class TutorialCompletedCommand : public inject::Command {
public:
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<IPlayerModel> PlayerModel;
};

} // namespace game
