#pragma once

namespace engine {
class World;
}

namespace levels {

// Lets the scripted player of whichever level scene is loaded play it, a new player for each load.
class ScriptedAutoplay {
public:
    // Runs at the end of every frame of the world; returns the phase hook's id.
    static int Attach(engine::World& world);
};

} // namespace levels
