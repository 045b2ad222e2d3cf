#pragma once
#include "game/data/SceneVo.h"

namespace game {

// The meta game's entry; only its scene name and gravity are read.
struct SceneMetaVo : SceneVo {
    bool HasTutorialCompleted = false;

    template <class F> static void Fields(F& f) {
        SceneVo::Fields(f);
        f.Field("HasTutorialCompleted", &SceneMetaVo::HasTutorialCompleted);
    }
};

} // namespace game
