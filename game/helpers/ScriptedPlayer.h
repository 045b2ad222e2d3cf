#pragma once
#include <functional>
#include <memory>
#include <string>

namespace game {

// A scene's built-in player, used by --autoplay and the end-to-end tests: each frame it reads
// the scene and queues pointer input (press, move, release at the controls' screen points)
// for the next frame, as a finger would.
class ScriptedPlayer {
public:
    using Factory = std::function<std::unique_ptr<ScriptedPlayer>()>;

    virtual ~ScriptedPlayer() = default;
    // Plays one frame; false when its scene is not (or no longer) loaded.
    virtual bool Tick() = 0;

    // The player of a scene, by scene name (a level or the islands).
    static void Register(const std::string& sceneName, Factory factory);
    // A new player for the scene, or null when the scene has none.
    [[nodiscard]] static std::unique_ptr<ScriptedPlayer> Create(const std::string& sceneName);
};

} // namespace game
