#pragma once
#include "meta/MetaRewardedCommand.h"

namespace meta {

// Asks for the house-build extra-currency advert.
class DisplayExtraCurrencyMetaHouseBuildCommand : public MetaRewardedCommand {
protected:
    [[nodiscard]] std::string Placement() const override { return "extra_currency_meta_house_build"; }
};

} // namespace meta
