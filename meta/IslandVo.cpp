/*
 * Checks one authored island record and returns the first broken rule as text.
 */
#include "meta/IslandVo.h"

#include "game/data/IslandHouseCustomization.h"

namespace meta {

std::string IslandVo::Problem(int position) const {
    // The checks stop at the first hit, so a record with several problems reports one of them.
    if (Index != position) return "its Index is " + std::to_string(Index) + " but it stands at " + std::to_string(position);
    if (std::string house = House.Problem(); !house.empty()) return house;
    constexpr int most = game::IslandHouseCustomization::OptionCount;
    const auto tooMany = [&](const std::vector<IslandCustomizationItemVo>& list) { return static_cast<int>(list.size()) > most; };
    // A tab with exactly OptionCount options passes; only a longer one is reported.
    if (tooMany(IslandCustomizationVo.RoofList) || tooMany(IslandCustomizationVo.TreeList) || tooMany(IslandCustomizationVo.DecorList))
        return "a customization tab has more than " + std::to_string(most) + " options";
    return {};
}

} // namespace meta
