#pragma once

namespace game {

// Makes the shell's components, roots and data assets known to scene, template and data files.
void RegisterTypes();

} // namespace game
