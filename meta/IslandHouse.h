#pragma once
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "meta/IslandItemBase.h"
#include "meta/MetaSettings.h"

#include <memory>
#include <string>
#include <vector>

namespace Meta {

// An island's house: items built one per step in their sorted order, and extra objects that
// drop in once the house is complete.
struct IslandHouse {
    int RequiredCurrency = 100; // the house total
    int SpentCurrency = 0;
    std::vector<meta::IslandItemBase> SortedPartsToBuild;
    std::shared_ptr<meta::MetaSettings> _metaSettings;
    engine::Handle<engine::GameObject> _houseTransform; // child 0: construction, child 1: extra objects
    int _lastBuildPartIndex = -1;

    // Restores the house from the saved build index, with no animation.
    void LoadLastSavedHouse(int playerLastBuiltPartIndex);
    // Every item is built.
    [[nodiscard]] bool HasBuilt() const;
    // A next item exists and the currency covers it.
    [[nodiscard]] bool AvailableToBuildNextPart(int playerCurrency) const;
    // The next item's cost; 0 when the house is complete.
    [[nodiscard]] int GetNextPartRequiredCurrency() const;
    // Builds the next item; returns the new last built index (unchanged on a complete house).
    int Build();
    void SetActiveOtherParts(bool isActive);
    // The extra objects drop in from above.
    void BuildOtherParts();
    // Why the authored data breaks the house's rules; empty when it keeps them.
    [[nodiscard]] std::string Problem() const;

    [[nodiscard]] engine::Transform* _constructionTransform() const;
    [[nodiscard]] engine::Transform* _otherPartsTransform() const;

    template <class F> static void Fields(F& f) {
        f.Field("RequiredCurrency", &IslandHouse::RequiredCurrency);
        f.Field("SortedPartsToBuild", &IslandHouse::SortedPartsToBuild);
        f.Field("_metaSettings", &IslandHouse::_metaSettings);
        f.Field("_houseTransform", &IslandHouse::_houseTransform);
    }
};

} // namespace Meta
