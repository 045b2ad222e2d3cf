/*
 * Maps a tab to its option list and looks up an option in it by index, with a bounds check.
 */
#include "meta/IslandCustomizationVo.h"

namespace meta {

const std::vector<IslandCustomizationItemVo>& IslandCustomizationVo::List(game::TabType tab) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<IslandCustomizationItemVo> none;
    switch (tab) {
    case game::TabType::Roof: return RoofList;
    case game::TabType::Tree: return TreeList;
    case game::TabType::Decor: return DecorList;
    }
    return none;
}

const IslandCustomizationItemVo* IslandCustomizationVo::Item(game::TabType tab, int index) const {
    const auto& list = List(tab);
    // An unknown tab gives the empty list, so every index ends here as null.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

} // namespace meta
