#pragma once
#include "engine/Fields.h"

namespace game {

// The currency amounts of the meta game's two extra-currency adverts.
struct AdsVo {
    int ExtraCurrencyMetaCustomizationAmount = 0;
    int ExtraCurrencyMetaHouseBuildAmount = 0;

    template <class F> static void Fields(F& f) {
        f.Field("ExtraCurrencyMetaCustomizationAmount", &AdsVo::ExtraCurrencyMetaCustomizationAmount);
        f.Field("ExtraCurrencyMetaHouseBuildAmount", &AdsVo::ExtraCurrencyMetaHouseBuildAmount);
    }
};

} // namespace game
