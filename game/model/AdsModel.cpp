/*
 * Loads the advert amounts once and serves them with a floor of 0.
 */
#include "game/model/AdsModel.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <algorithm>

namespace game {

void AdsModel::PostConstruct() {
    _data = engine::Resources::Load<CD_AdsData>("Data/CD_AdsData");
    if (!_data) {
        engine::Log::Error("AdsModel: Data/CD_AdsData is missing; the meta adverts pay nothing");
        // A default object keeps _data non-null, so the getters can dereference it unchecked.
        _data = std::make_shared<CD_AdsData>();
    }
}

// A configured −50 reads as 0.
int AdsModel::ExtraCurrencyMetaCustomizationAmount() const { return std::max(_data->AdsVo.ExtraCurrencyMetaCustomizationAmount, 0); }

int AdsModel::ExtraCurrencyMetaHouseBuildAmount() const { return std::max(_data->AdsVo.ExtraCurrencyMetaHouseBuildAmount, 0); }

} // namespace game
