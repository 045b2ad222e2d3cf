/*
 * Keeps the table of pool key names and searches it for a key's text. Because pools are addressed
 * by that text, a new enumerator needs a row here as well as in the enum.
 */
#include "game/data/PoolKey.h"

namespace game {

std::span<const engine::EnumEntry<PoolKey>> EnumEntries(PoolKey) {
    static constexpr engine::EnumEntry<PoolKey> entries[] = {
        {PoolKey::None, "None"},
        {PoolKey::Bark_Obstacle_Tree_01, "Bark_Obstacle_Tree_01"},
        {PoolKey::Bark_Obstacle_Tree_02, "Bark_Obstacle_Tree_02"},
        {PoolKey::Bark_Obstacle_Tree_03, "Bark_Obstacle_Tree_03"},
        {PoolKey::Bark_Obstacle_Tree_04, "Bark_Obstacle_Tree_04"},
        {PoolKey::Ground_Grass_x100, "Ground_Grass_x100"},
        {PoolKey::Platform, "Platform"},
        {PoolKey::PlatformObstacles, "PlatformObstacles"},
        {PoolKey::CuttableWood, "CuttableWood"},
        {PoolKey::UI_Currency_Icon, "UI_Currency_Icon"},
        {PoolKey::L31_Tree, "L31_Tree"},
        {PoolKey::L31_Environment, "L31_Environment"},
    };
    return entries;
}

// The key passed to EnumEntries only selects the overload; the loop then compares it with each
// row.
std::string PoolKeyName(PoolKey key) {
    for (const auto& entry : EnumEntries(key))
        if (entry.value == key) return entry.name;
    // A value without a row yields its number as text, so 42 gives "42" and not an empty name.
    return std::to_string(static_cast<int>(key));
}

} // namespace game
