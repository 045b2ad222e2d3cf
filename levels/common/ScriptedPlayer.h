#pragma once
#include <functional>
#include <memory>
#include <string>

namespace levels {

// A level's built-in player, used by --autoplay and the end-to-end tests: each frame it reads
// the level and queues pointer input (press, move, release at the controls' screen points)
// for the next frame, as a finger would.
class ScriptedPlayer {
public:
    using Factory = std::function<std::unique_ptr<ScriptedPlayer>()>;

    virtual ~ScriptedPlayer() = default;
    // Plays one frame; false when its level is not (or no longer) loaded.
    virtual bool Tick() = 0;

    // The player of a level scene, by scene name.
    static void Register(const std::string& sceneName, Factory factory);
    // A new player for the scene, or null when the scene has none.
    [[nodiscard]] static std::unique_ptr<ScriptedPlayer> Create(const std::string& sceneName);
};

} // namespace levels
