#include "game/helpers/ScriptedAutoplay.h"

#include "engine/SceneManager.h"
#include "engine/World.h"
#include "game/helpers/ScriptedFlowPlayer.h"
#include "game/helpers/ScriptedPlayer.h"

#include <memory>

namespace game {

namespace {

struct Players {
    ScriptedFlowPlayer flow;
    std::unique_ptr<ScriptedPlayer> scene;
};

} // namespace

int ScriptedAutoplay::Attach(engine::World& world) {
    auto players = std::make_shared<Players>();
    return world.AddPhaseHook(engine::Phase::FrameEnd, [players] {
        // A level-end panel covers the level: the scene's player waits under it.
        if (players->flow.Tick()) return;
        auto& scene = players->scene;
        if (scene && scene->Tick()) return;
        // The scene it played is gone (or none was made yet): take the loaded scene's player.
        scene = ScriptedPlayer::Create(engine::SceneManager::ActiveSceneName());
        if (scene && !scene->Tick()) scene.reset();
    });
}

} // namespace game
