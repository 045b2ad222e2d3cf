#pragma once
#include "game/data/TabType.h"
#include "inject/Signal.h"

namespace meta {
class CustomizationItem;
}

namespace game {

// Requests for rewarded adverts and the extra-coins result.
class AdsSignals {
public:
    inject::Signal<> RequestExtraCoins;
    inject::Signal<> EarnExtraCoins;
    inject::Signal<> RequestExtraCurrencyMetaCustomization;
    inject::Signal<> RequestExtraCurrencyMetaHouseBuild;
    inject::Signal<TabType, meta::CustomizationItem*> RequestCustomizationItemMeta;
};

} // namespace game
