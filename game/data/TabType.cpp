/*
 * Pairs each TabType with its name in a static table, which the returned span views.
 */
#include "game/data/TabType.h"

namespace game {

std::span<const engine::EnumEntry<TabType>> EnumEntries(TabType) {
    static constexpr engine::EnumEntry<TabType> entries[] = {{TabType::Roof, "Roof"}, {TabType::Tree, "Tree"}, {TabType::Decor, "Decor"}};
    return entries;
}

} // namespace game
