/*
 * Supplies the table that pairs each EColor value with its name. The unnamed parameter only picks
 * the overload by type.
 */
#include "game/data/EColor.h"

namespace game {

std::span<const engine::EnumEntry<EColor>> EnumEntries(EColor) {
    // Static storage keeps the returned span valid after the call.
    static constexpr engine::EnumEntry<EColor> entries[] = {
        {EColor::Blue, "Blue"},     {EColor::Red, "Red"},       {EColor::Green, "Green"}, {EColor::Orange, "Orange"},
        {EColor::Purple, "Purple"}, {EColor::Yellow, "Yellow"}, {EColor::Black, "Black"}, {EColor::White, "White"},
        {EColor::Cyan, "Cyan"},     {EColor::Pink, "Pink"},
    };
    return entries;
}

} // namespace game
