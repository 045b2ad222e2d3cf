/*
 * Pairs each PushedType value with its text name in a fixed table.
 */
#include "levels/common/PushedType.h"

namespace levels {

std::span<const engine::EnumEntry<PushedType>> EnumEntries(PushedType) {
    // Static, so the returned span stays valid after the call.
    static constexpr engine::EnumEntry<PushedType> entries[] = {
        {PushedType::Down, "Down"}, {PushedType::Up, "Up"}, {PushedType::Hold, "Hold"}};
    return entries;
}

} // namespace levels
