/*
 * Pairs each SwipeDirection with its name in a static table, which the returned span views.
 */
#include "game/data/Enums.h"

namespace Enums {

std::span<const engine::EnumEntry<SwipeDirection>> EnumEntries(SwipeDirection) {
    static constexpr engine::EnumEntry<SwipeDirection> entries[] = {{SwipeDirection::Right, "Right"}, {SwipeDirection::Left, "Left"}};
    return entries;
}

} // namespace Enums
