#pragma once
#include "game/data/MetaIslandData.h"

namespace game {

// The stored player record, kept under "PlayerData".
struct PlayerVo {
    int CurrentLevel = 1;
    int CurrencyAmount = 0;
    bool IsHapticActive = true;
    game::MetaIslandData MetaIslandData;

    // Brings a record read from storage into range: level at least 1, currency at least 0,
    // and the island data in shape (islandCount < 0 when the island list is unknown).
    void Normalise(int islandCount = -1);

    template <class F> static void Fields(F& f) {
        f.Field("CurrentLevel", &PlayerVo::CurrentLevel);
        f.Field("CurrencyAmount", &PlayerVo::CurrencyAmount);
        f.Field("IsHapticActive", &PlayerVo::IsHapticActive);
        f.Field("MetaIslandData", &PlayerVo::MetaIslandData);
    }
};

} // namespace game
