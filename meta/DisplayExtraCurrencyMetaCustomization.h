#pragma once
#include "meta/MetaRewardedCommand.h"

namespace meta {

// Asks for the customization extra-currency advert.
class DisplayExtraCurrencyMetaCustomization : public MetaRewardedCommand {
protected:
    [[nodiscard]] std::string Placement() const override { return "extra_currency_meta_customization"; }
};

} // namespace meta
