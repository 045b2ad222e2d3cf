#pragma once
#include "engine/DataAsset.h"
#include "game/data/SceneLevelVo.h"
#include "game/data/SceneMetaVo.h"

#include <string>
#include <vector>

namespace game {

// The level cycle and the meta scene's entry ("Data/CD_SceneList").
class CD_SceneList : public engine::DataAsset {
public:
    SceneMetaVo SceneMeta;
    std::vector<SceneLevelVo> List;

    // Empty when the list can drive the game, else what is wrong with it.
    [[nodiscard]] std::string Problem() const;

    template <class F> static void Fields(F& f) {
        f.Field("SceneMeta", &CD_SceneList::SceneMeta);
        f.Field("List", &CD_SceneList::List);
    }
};

} // namespace game
