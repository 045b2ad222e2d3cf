#include "levels/common/ScriptedAutoplay.h"

#include "engine/SceneManager.h"
#include "engine/World.h"
#include "levels/common/ScriptedPlayer.h"

#include <memory>

namespace levels {

int ScriptedAutoplay::Attach(engine::World& world) {
    auto player = std::make_shared<std::unique_ptr<ScriptedPlayer>>();
    return world.AddPhaseHook(engine::Phase::FrameEnd, [player] {
        if (*player && (*player)->Tick()) return;
        // The level it played is gone (or none was made yet): take the loaded scene's player.
        *player = ScriptedPlayer::Create(engine::SceneManager::ActiveSceneName());
        if (*player && !(*player)->Tick()) player->reset();
    });
}

} // namespace levels
