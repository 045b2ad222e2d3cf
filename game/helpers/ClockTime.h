#pragma once
#include <string>

namespace game {

// The wall clock as "HH:mm:ss", for the shell's progress lines.
[[nodiscard]] std::string ClockTime();

} // namespace game
