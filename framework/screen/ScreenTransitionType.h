#pragma once
#include <span>

#include "engine/Fields.h"

namespace framework {

// How an animated panel opens.
enum class ScreenTransitionType { None = 0, Disolve = 1, Scale = 2 };

// Names for template files.
[[nodiscard]] std::span<const engine::EnumEntry<ScreenTransitionType>> EnumEntries(ScreenTransitionType);

} // namespace framework
