#pragma once
#include "framework/pool/IObjectPoolModel.h"
#include "game/model/IGameModel.h"
#include "inject/Command.h"

#include <memory>

namespace game {

// Builds the object pools from the pool list, once per run.
class InitPoolCommand : public inject::Command {
public:
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<framework::IObjectPoolModel> PoolModel;
    std::shared_ptr<IGameModel> GameModel;
};

} // namespace game
