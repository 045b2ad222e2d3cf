#pragma once
#include "engine/Fields.h"
#include "game/data/TabType.h"

#include <vector>

// Owned-option flags are plain bools in the record.
template <> struct engine::FieldCodec<std::vector<bool>> {
    static const char* Expected() { return "a list of true or false"; }
    static bool Read(const json& j, std::vector<bool>& v, LoadContext&, const std::string&) {
        if (!j.is_array()) return false;
        std::vector<bool> out;
        for (const auto& item : j) {
            if (!item.is_boolean()) return false;
            out.push_back(item.get<bool>());
        }
        v = std::move(out);
        return true;
    }
    static json Write(const std::vector<bool>& v) {
        json out = json::array();
        for (bool b : v) out.push_back(b);
        return out;
    }
};

namespace game {

// One island's customization: the selected option of each tab and the owned options.
struct IslandHouseCustomization {
    static constexpr int OptionCount = 3;

    int SelectedRoofIndex = 0;
    int SelectedTreesIndex = 0;
    int SelectedDecorIndex = 0;
    std::vector<bool> Roofs{true, false, false};
    std::vector<bool> Trees{true, false, false};
    std::vector<bool> Decors{true, false, false};

    // Sets the tab's selected option.
    void SelectItem(TabType tabType, int itemIndex);
    // Marks the tab's option as owned.
    void SetItemAsBought(TabType tabType, int itemIndex);
    // Whether the tab's option is owned; false for an index outside the tab's flags.
    [[nodiscard]] bool HasItemBought(TabType tabType, int itemIndex) const;
    // The selected option of the tab; 0 for a value outside the three.
    [[nodiscard]] int SelectedIndex(TabType tabType) const;

    // Brings a stored record into shape: three flags per tab, option 0 owned, selections 0 to 2.
    void Normalise();

    template <class F> static void Fields(F& f) {
        f.Field("SelectedRoofIndex", &IslandHouseCustomization::SelectedRoofIndex);
        f.Field("SelectedTreesIndex", &IslandHouseCustomization::SelectedTreesIndex);
        f.Field("SelectedDecorIndex", &IslandHouseCustomization::SelectedDecorIndex);
        f.Field("Roofs", &IslandHouseCustomization::Roofs);
        f.Field("Trees", &IslandHouseCustomization::Trees);
        f.Field("Decors", &IslandHouseCustomization::Decors);
    }
};

} // namespace game
