/*
 * Serves advert amounts from a loaded asset; PostConstruct must run before either getter, as both
 * dereference _data.
 */
#pragma once
#include "game/data/CD_AdsData.h"
#include "game/model/IAdsModel.h"

#include <memory>

namespace game {

// Loads "Data/CD_AdsData" after injection.
class AdsModel : public IAdsModel {
public:
    void PostConstruct() override;

    [[nodiscard]] int ExtraCurrencyMetaCustomizationAmount() const override;
    [[nodiscard]] int ExtraCurrencyMetaHouseBuildAmount() const override;

private:
    // Non-null once PostConstruct has run.
    std::shared_ptr<CD_AdsData> _data;
};

} // namespace game
