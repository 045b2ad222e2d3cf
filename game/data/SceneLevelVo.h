#pragma once
#include "game/data/FakeUnlock.h"
#include "game/data/SceneVo.h"

namespace game {

// A level entry: the scene entry plus the reward and the skip and fake-unlock settings.
struct SceneLevelVo : SceneVo {
    int CurrencyRewardAmount = 0;
    bool HasSkipLevelAbility = false;
    bool HasFakeUnlock = false;
    game::FakeUnlock FakeUnlock;

    template <class F> static void Fields(F& f) {
        SceneVo::Fields(f);
        f.Field("CurrencyRewardAmount", &SceneLevelVo::CurrencyRewardAmount);
        f.Field("HasSkipLevelAbility", &SceneLevelVo::HasSkipLevelAbility);
        f.Field("HasFakeUnlock", &SceneLevelVo::HasFakeUnlock);
        f.Field("FakeUnlock", &SceneLevelVo::FakeUnlock);
    }
};

} // namespace game
