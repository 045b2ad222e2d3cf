/*
 * Supplies the table that pairs each TextAnchor value with its name. The table is static, so the
 * returned span stays valid after the call; a new anchor needs its own row here.
 */
#include "Text.h"

#include <array>

namespace ui {

std::span<const engine::EnumEntry<TextAnchor>> EnumEntries(TextAnchor) {
    static constexpr std::array<engine::EnumEntry<TextAnchor>, 9> entries{{
        {TextAnchor::UpperLeft, "UpperLeft"},
        {TextAnchor::UpperCenter, "UpperCenter"},
        {TextAnchor::UpperRight, "UpperRight"},
        {TextAnchor::MiddleLeft, "MiddleLeft"},
        {TextAnchor::MiddleCenter, "MiddleCenter"},
        {TextAnchor::MiddleRight, "MiddleRight"},
        {TextAnchor::LowerLeft, "LowerLeft"},
        {TextAnchor::LowerCenter, "LowerCenter"},
        {TextAnchor::LowerRight, "LowerRight"},
    }};
    return entries;
}

} // namespace ui
