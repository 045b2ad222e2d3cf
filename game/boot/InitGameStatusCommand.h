/*
 * Declares the command that the main context binds to the InitGameStatus signal, dispatched at
 * start-up just before LoadLevel.
 */
#pragma once
#include "game/model/IGameModel.h"
#include "inject/Command.h"

#include <memory>

namespace game {

// Clears every game-status flag.
class InitGameStatusCommand : public inject::Command {
public:
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<IGameModel> GameModel;
};

} // namespace game
