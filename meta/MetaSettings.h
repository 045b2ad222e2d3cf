#pragma once
#include "engine/DataAsset.h"
#include "engine/Fields.h"
#include "meta/IslandItemBaseAnimation.h"

namespace meta {

// The hold-to-build rate and the look of the build animations ("Data/MetaSettings").
class MetaSettings : public engine::DataAsset {
public:
    // Build input settings.
    struct IslandHouse {
        float InputRate = 0.2f; // seconds between two build steps while the button is held

        template <class F> static void Fields(F& f) { f.Field("InputRate", &IslandHouse::InputRate); }
    };

    IslandHouse IslandHouse;
    meta::IslandItemBaseAnimation IslandItemBaseAnimation;

    template <class F> static void Fields(F& f) {
        f.Field("IslandHouse", &MetaSettings::IslandHouse);
        f.Field("IslandItemBaseAnimation", &MetaSettings::IslandItemBaseAnimation);
    }
};

} // namespace meta
