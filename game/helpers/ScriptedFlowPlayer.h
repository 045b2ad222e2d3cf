#pragma once
#include "game/helpers/ScriptedPointer.h"

namespace game {

// Plays the panels between levels for every level: continue after a win, try again after a
// loss, and the bonus-level and fake-unlock offers declined (either choice loads the next level).
class ScriptedFlowPlayer {
public:
    // Plays one frame; true when one of its panels is up, so the frame is its own.
    bool Tick();

private:
    // Taps the button once a tap can reach it; waits otherwise.
    bool TapWhenReady(const ui::Button* button);

    ScriptedPointer _pointer;
};

} // namespace game
