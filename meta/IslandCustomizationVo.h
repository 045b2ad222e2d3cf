#pragma once
#include "game/data/TabType.h"
#include "meta/IslandCustomizationItemVo.h"

#include <vector>

namespace meta {

// An island's customization options per tab; the position in a list is the option's index.
struct IslandCustomizationVo {
    std::vector<IslandCustomizationItemVo> RoofList;
    std::vector<IslandCustomizationItemVo> TreeList;
    std::vector<IslandCustomizationItemVo> DecorList;

    // The list of a tab; an empty list for a value outside the three.
    [[nodiscard]] const std::vector<IslandCustomizationItemVo>& List(game::TabType tab) const;
    // The option, or null outside its tab's list.
    [[nodiscard]] const IslandCustomizationItemVo* Item(game::TabType tab, int index) const;

    template <class F> static void Fields(F& f) {
        f.Field("RoofList", &IslandCustomizationVo::RoofList);
        f.Field("TreeList", &IslandCustomizationVo::TreeList);
        f.Field("DecorList", &IslandCustomizationVo::DecorList);
    }
};

} // namespace meta
