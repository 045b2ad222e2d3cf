#pragma once
#include "game/model/IPlayerModel.h"
#include "game/model/ISceneModel.h"
#include "inject/Command.h"

#include <memory>

namespace game {

// Pays the level's reward and raises the stored level once the success panel is open.
class LevelSuccessCommand : public inject::Command {
public:
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<IPlayerModel> PlayerModel;
    std::shared_ptr<ISceneModel> SceneModel;
};

} // namespace game
