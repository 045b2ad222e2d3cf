#pragma once
#include "engine/DataAsset.h"
#include "game/data/PlayerVo.h"

namespace game {

// The default player record ("Data/RD_PlayerData").
class RD_PlayerData : public engine::DataAsset {
public:
    game::PlayerVo PlayerVo;

    template <class F> static void Fields(F& f) { f.Field("PlayerVo", &RD_PlayerData::PlayerVo); }
};

} // namespace game
