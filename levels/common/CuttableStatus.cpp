/*
 * Supplies the text name of each cut status. The argument only picks the overload by type; its
 * value is ignored.
 */
#include "levels/common/CuttableStatus.h"

namespace levels {

std::span<const engine::EnumEntry<CuttableStatus>> EnumEntries(CuttableStatus) {
    // Static, because the returned span points into it. A new status needs an entry here.
    static constexpr engine::EnumEntry<CuttableStatus> entries[] = {{CuttableStatus::NONE, "NONE"},
                                                                    {CuttableStatus::TOO_SHORT, "TOO_SHORT"},
                                                                    {CuttableStatus::TOO_LONG, "TOO_LONG"},
                                                                    {CuttableStatus::PERFECT, "PERFECT"}};
    return entries;
}

} // namespace levels
