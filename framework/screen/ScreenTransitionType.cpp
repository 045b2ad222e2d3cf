/*
 * Pairs each transition value with its text name; the table is static, so the returned span stays
 * valid after the call.
 */
#include "framework/screen/ScreenTransitionType.h"

namespace framework {

std::span<const engine::EnumEntry<ScreenTransitionType>> EnumEntries(ScreenTransitionType)
{
    static constexpr engine::EnumEntry<ScreenTransitionType> entries[] = {
        {ScreenTransitionType::None, "None"},
        {ScreenTransitionType::Disolve, "Disolve"},
        {ScreenTransitionType::Scale, "Scale"},
    };
    return entries;
}

} // namespace framework
