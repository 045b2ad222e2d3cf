/*
 * A retained command whose Execute hands its work to the Enter coroutine, with FallBackToLevel as
 * the way out when the scene cannot be entered.
 */
#pragma once
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "game/model/IGameModel.h"
#include "game/model/IPlayerModel.h"
#include "game/model/ISceneModel.h"
#include "game/signals/GameSignals.h"
#include "inject/Command.h"

#include <memory>
#include <string>

namespace meta {

// Covers the screen with the scene transition and loads the island scene.
class LoadMetaCommand : public inject::Command {
public:
    // Enter waits this long after Cover before it looks for the scene, leaving the transition 1.5
    // seconds to play.
    static constexpr float kCoverSeconds = 1.5f;

    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<game::IPlayerModel> PlayerModel;
    std::shared_ptr<game::GameSignals> GameSignals;
    std::shared_ptr<game::ISceneModel> SceneModel;
    std::shared_ptr<game::IGameModel> GameModel;
    std::shared_ptr<engine::GameObject> contextView;

private:
    // Static, because a member coroutine would hold a bare this across its yields.
    static engine::Routine Enter(std::weak_ptr<LoadMetaCommand> self, std::string sceneName, float gravity);
    void Cover(float gravity);
    void FallBackToLevel(const std::string& sceneName);
};

} // namespace meta
