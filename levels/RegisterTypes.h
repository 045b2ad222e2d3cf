#pragma once

namespace levels {

// Makes the levels' components, roots and panels known to scene and template files, adds the
// levels' panel mediations to the shell, and registers each level's scripted player.
void RegisterTypes();

} // namespace levels
