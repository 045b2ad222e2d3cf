/*
 * Keeps a shared scene list and a validity flag behind the ISceneModel interface. Both start
 * empty, so queries belong after PostConstruct.
 */
#pragma once
#include "game/model/ISceneModel.h"

namespace game {

// Loads "Data/CD_SceneList" after injection and checks it.
class SceneModel : public ISceneModel {
public:
    void PostConstruct() override;

    // Returns a reference to the member, so a caller that must outlive this model has to copy the
    // shared_ptr.
    [[nodiscard]] const std::shared_ptr<CD_SceneList>& SceneList() const override { return _sceneList; }
    [[nodiscard]] bool IsValid() const override { return _valid; }
    [[nodiscard]] int GetWillLoadLevelIndex(int level) const override;
    [[nodiscard]] const SceneLevelVo& GetLevel(int level) const override;
    [[nodiscard]] const SceneMetaVo& GetMeta() const override;
    [[nodiscard]] int LevelCount() const override;

private:
    std::shared_ptr<CD_SceneList> _sceneList;
    bool _valid = false;
};

} // namespace game
