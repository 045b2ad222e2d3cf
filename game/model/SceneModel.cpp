/*
 * Maps an unbounded level number onto a finite scene list by wrapping round. PostConstruct decides
 * once whether the list is usable, and level lookups depend on that result.
 */
#include "game/model/SceneModel.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

void SceneModel::PostConstruct() {
    _sceneList = engine::Resources::Load<CD_SceneList>("Data/CD_SceneList");
    if (!_sceneList) {
        engine::Log::Error("SceneModel: Data/CD_SceneList is missing; no level can be loaded");
        // Keeps GetMeta and LevelCount usable without a null check.
        _sceneList = std::make_shared<CD_SceneList>();
        return;
    }
    const std::string problem = _sceneList->Problem();
    _valid = problem.empty();
    if (!_valid) engine::Log::Error("SceneModel: Data/CD_SceneList is not usable: " + problem + "; no level can be loaded");
}

int SceneModel::GetWillLoadLevelIndex(int level) const {
    if (!_valid) return -1;
    const int n = LevelCount();
    const int l = level <= 1 ? 1 : level;
    const int r = l % n;
    // Levels count from 1 and indices from 0: with 10 entries, level 10 has remainder 0 and gives
    // index 9, while level 11 gives 0.
    return (r == 0 ? n : r) - 1;
}

const SceneLevelVo& SceneModel::GetLevel(int level) const {
    // Static because the function returns a reference.
    static const SceneLevelVo none;
    const int index = GetWillLoadLevelIndex(level);
    return index < 0 ? none : _sceneList->List[static_cast<size_t>(index)];
}

const SceneMetaVo& SceneModel::GetMeta() const { return _sceneList->SceneMeta; }

int SceneModel::LevelCount() const { return static_cast<int>(_sceneList->List.size()); }

} // namespace game
