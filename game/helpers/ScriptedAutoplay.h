#pragma once

namespace engine {
class World;
}

namespace game {

// Lets the scripted player of whichever scene is loaded play it, a new player for each load;
// the panels between levels are played by the shell's own flow player, for every level.
class ScriptedAutoplay {
public:
    // Runs at the end of every frame of the world; returns the phase hook's id.
    static int Attach(engine::World& world);
};

} // namespace game
