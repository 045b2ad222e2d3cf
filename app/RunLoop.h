#pragma once
#include "AppOptions.h"

namespace engine {
class World;
}

// Runs the frames of the game: in a window on the wall clock when a display
// exists (and --headless is not given), else headless on a fixed step.
// Returns the process's exit code.
int RunLoop(const AppOptions& options, engine::World& world);
