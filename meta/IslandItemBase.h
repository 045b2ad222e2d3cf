#pragma once
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "meta/MetaSettings.h"

#include <memory>
#include <string>

namespace meta {

// One buildable item of a house: paid whole by one build step, then dropped into place.
struct IslandItemBase {
    std::string Name = "unknown";
    int RequiredCurrency = 1;
    int SpentCurrency = 0;
    engine::Vector3 StartPosition{0, 2, 0}; // local: hidden, above its place
    engine::Vector3 EndPosition{0, 0, 0};   // local: its place in the finished house
    std::shared_ptr<MetaSettings> _metaSettings;
    engine::Handle<engine::GameObject> _baseTransform;

    // Pays into the item; once fully paid it shows and drops in.
    void Build(int spentAmount);
    void SetActive(bool isActive);
    void SetStartPositionImmediately();
    void SetEndPositionImmediately();

    template <class F> static void Fields(F& f) {
        f.Field("Name", &IslandItemBase::Name);
        f.Field("RequiredCurrency", &IslandItemBase::RequiredCurrency);
        f.Field("StartPosition", &IslandItemBase::StartPosition);
        f.Field("EndPosition", &IslandItemBase::EndPosition);
        f.Field("_metaSettings", &IslandItemBase::_metaSettings);
        f.Field("_baseTransform", &IslandItemBase::_baseTransform);
    }
};

} // namespace meta
