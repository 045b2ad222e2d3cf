/*
 * Checks the island list in two depths. Problem() looks only for entries without a template, while
 * EntryProblem() reads one template's JSON into a temporary IslandVo and lets IslandVo::Problem()
 * judge it. No scene object is created for either.
 */
#include "meta/CD_IslandList.h"

#include "meta/IslandVo.h"

namespace meta {

// Stops at the first missing entry, so one message is given even if several are empty.
std::string CD_IslandList::Problem() const {
    for (size_t i = 0; i < List.size(); ++i)
        if (!List[i]) return "island entry " + std::to_string(i) + " has no template";
    return {};
}

std::string CD_IslandList::EntryProblem(const std::shared_ptr<const engine::Template>& entry, int position) {
    if (!entry) return "it has no template";
    const nlohmann::json& root = entry->description();
    // Points into the entry's own JSON, so nothing is copied. The loop has no break: if several
    // IslandView components carry a Vo, the last one is used.
    const nlohmann::json* vo = nullptr;
    if (root.contains("components") && root["components"].is_array())
        for (const auto& component : root["components"])
            if (component.value("type", "") == "IslandView" && component.contains("Vo")) vo = &component["Vo"];
    if (vo == nullptr || !vo->is_object()) return "its root has no IslandView with a Vo";
    // Only the numbers and counts matter here; the scene references are checked when the island is made.
    const auto number = [](const nlohmann::json& j, const char* key, int fallback) {
        // A missing key and a value that is not an integer, such as 2.5 or "3", both give the
        // fallback.
        return j.contains(key) && j[key].is_number_integer() ? j[key].get<int>() : fallback;
    };
    IslandVo island;
    // Without an Index the entry counts as island 0, which fits position 0 but not position 3.
    island.Index = number(*vo, "Index", 0);
    if (vo->contains("House") && (*vo)["House"].is_object()) {
        const nlohmann::json& house = (*vo)["House"];
        island.House.RequiredCurrency = number(house, "RequiredCurrency", 100);
        if (house.contains("SortedPartsToBuild") && house["SortedPartsToBuild"].is_array())
            for (const auto& item : house["SortedPartsToBuild"]) {
                // Added even when the item is not an object, so the number of parts matches the
                // JSON array.
                IslandItemBase part;
                if (item.is_object()) part.RequiredCurrency = number(item, "RequiredCurrency", 1);
                island.House.SortedPartsToBuild.push_back(std::move(part));
            }
    }
    if (vo->contains("IslandCustomizationVo") && (*vo)["IslandCustomizationVo"].is_object()) {
        const nlohmann::json& options = (*vo)["IslandCustomizationVo"];
        const auto count = [&](const char* key) {
            return options.contains(key) && options[key].is_array() ? options[key].size() : size_t{0};
        };
        // The options stay default-constructed; only the list sizes carry information.
        island.IslandCustomizationVo.RoofList.resize(count("RoofList"));
        island.IslandCustomizationVo.TreeList.resize(count("TreeList"));
        island.IslandCustomizationVo.DecorList.resize(count("DecorList"));
    }
    return island.Problem(position);
}

} // namespace meta
