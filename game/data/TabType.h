#pragma once
#include "engine/Fields.h"

#include <span>

namespace game {

// The customization tabs; carried by the advert signals, so the shell declares it.
enum class TabType : int { Roof = 0, Tree = 1, Decor = 2 };

std::span<const engine::EnumEntry<TabType>> EnumEntries(TabType);

} // namespace game
