#include "game/data/IslandHouseCustomization.h"

#include <algorithm>

namespace game {

namespace {

void Fit(std::vector<bool>& flags) {
    flags.resize(IslandHouseCustomization::OptionCount, false);
    flags[0] = true;
}

} // namespace

void IslandHouseCustomization::Normalise() {
    Fit(Roofs);
    Fit(Trees);
    Fit(Decors);
    SelectedRoofIndex = std::clamp(SelectedRoofIndex, 0, OptionCount - 1);
    SelectedTreesIndex = std::clamp(SelectedTreesIndex, 0, OptionCount - 1);
    SelectedDecorIndex = std::clamp(SelectedDecorIndex, 0, OptionCount - 1);
}

} // namespace game
