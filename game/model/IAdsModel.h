#pragma once
#include "inject/Injectable.h"

namespace game {

// The amounts of the meta game's two extra-currency adverts.
class IAdsModel : public inject::Injectable {
public:
    [[nodiscard]] virtual int ExtraCurrencyMetaCustomizationAmount() const = 0;
    [[nodiscard]] virtual int ExtraCurrencyMetaHouseBuildAmount() const = 0;
};

} // namespace game
