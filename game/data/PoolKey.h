#pragma once
#include "engine/Fields.h"

#include <span>
#include <string>

namespace game {

// The pool keys; a pool is addressed by the value's name, never by its number.
enum class PoolKey : int {
    None = 0,
    Bark_Obstacle_Tree_01 = 1,
    Bark_Obstacle_Tree_02 = 2,
    Bark_Obstacle_Tree_03 = 3,
    Bark_Obstacle_Tree_04 = 4,
    Ground_Grass_x100 = 5,
    Platform = 6,
    PlatformObstacles = 7,
    CuttableWood = 8,
    UI_Currency_Icon = 9,
    L31_Tree = 10,
    L31_Environment = 11,
};

std::span<const engine::EnumEntry<PoolKey>> EnumEntries(PoolKey);

// The key's name ("UI_Currency_Icon"), the text pools are addressed by.
[[nodiscard]] std::string PoolKeyName(PoolKey key);

} // namespace game
