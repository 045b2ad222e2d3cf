#pragma once
#include "engine/DataAsset.h"
#include "game/data/AdsVo.h"

namespace game {

// The advert amounts asset ("Data/CD_AdsData").
class CD_AdsData : public engine::DataAsset {
public:
    game::AdsVo AdsVo;

    template <class F> static void Fields(F& f) { f.Field("AdsVo", &CD_AdsData::AdsVo); }
};

} // namespace game
