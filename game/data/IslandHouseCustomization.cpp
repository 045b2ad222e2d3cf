/*
 * Reads, changes and repairs one island's options. FlagsOf turns a tab into its list of owned
 * flags for both SetItemAsBought and HasItemBought, while Normalise restores the list lengths and
 * selection ranges. Selection and ownership are stored separately, and changing one leaves the
 * other as it was.
 */
#include "game/data/IslandHouseCustomization.h"

#include <algorithm>

namespace game {

namespace {

void Fit(std::vector<bool>& flags) {
    // Surplus flags are dropped and missing ones become false: {false, true} ends as {true, true,
    // false} once option 0 is set.
    flags.resize(IslandHouseCustomization::OptionCount, false);
    flags[0] = true;
}

// The result points into c, or is null for a tab value outside the three.
std::vector<bool>* FlagsOf(IslandHouseCustomization& c, TabType tab) {
    switch (tab) {
    case TabType::Roof: return &c.Roofs;
    case TabType::Tree: return &c.Trees;
    case TabType::Decor: return &c.Decors;
    }
    return nullptr;
}

} // namespace

// Stores the index as given; the clamping to 0 to 2 happens in Normalise.
void IslandHouseCustomization::SelectItem(TabType tabType, int itemIndex) {
    switch (tabType) {
    case TabType::Roof: SelectedRoofIndex = itemIndex; break;
    case TabType::Tree: SelectedTreesIndex = itemIndex; break;
    case TabType::Decor: SelectedDecorIndex = itemIndex; break;
    }
}

void IslandHouseCustomization::SetItemAsBought(TabType tabType, int itemIndex) {
    std::vector<bool>* flags = FlagsOf(*this, tabType);
    if (flags == nullptr || itemIndex < 0 || itemIndex >= static_cast<int>(flags->size())) return;
    (*flags)[static_cast<size_t>(itemIndex)] = true;
}

bool IslandHouseCustomization::HasItemBought(TabType tabType, int itemIndex) const {
    // The cast lets this const method share FlagsOf; the flags are only read through it.
    const std::vector<bool>* flags = FlagsOf(const_cast<IslandHouseCustomization&>(*this), tabType);
    if (flags == nullptr || itemIndex < 0 || itemIndex >= static_cast<int>(flags->size())) return false;
    return (*flags)[static_cast<size_t>(itemIndex)];
}

int IslandHouseCustomization::SelectedIndex(TabType tabType) const {
    switch (tabType) {
    case TabType::Roof: return SelectedRoofIndex;
    case TabType::Tree: return SelectedTreesIndex;
    case TabType::Decor: return SelectedDecorIndex;
    }
    return 0;
}

void IslandHouseCustomization::Normalise() {
    Fit(Roofs);
    Fit(Trees);
    Fit(Decors);
    // With three options, a stored 7 becomes 2 and a stored -4 becomes 0.
    SelectedRoofIndex = std::clamp(SelectedRoofIndex, 0, OptionCount - 1);
    SelectedTreesIndex = std::clamp(SelectedTreesIndex, 0, OptionCount - 1);
    SelectedDecorIndex = std::clamp(SelectedDecorIndex, 0, OptionCount - 1);
}

} // namespace game
