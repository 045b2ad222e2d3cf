#pragma once
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "game/model/IGameModel.h"
#include "game/model/IPlayerModel.h"
#include "game/signals/GameSignals.h"
#include "inject/Command.h"

#include <memory>

namespace meta {

// Covers the screen and, 1.5 s later, lets the level load that follows it run.
class QuitMetaCommand : public inject::Command {
public:
    static constexpr float kCoverSeconds = 1.5f;

    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<game::IPlayerModel> PlayerModel;
    std::shared_ptr<game::GameSignals> GameSignals;
    std::shared_ptr<game::IGameModel> GameModel;
    std::shared_ptr<engine::GameObject> contextView;

private:
    static engine::Routine Wait(std::weak_ptr<QuitMetaCommand> self);
};

} // namespace meta
