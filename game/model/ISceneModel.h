#pragma once
#include "game/data/CD_SceneList.h"
#include "inject/Injectable.h"

#include <memory>

namespace game {

// The level list walked cyclically by level number, and the meta scene's entry.
class ISceneModel : public inject::Injectable {
public:
    [[nodiscard]] virtual const std::shared_ptr<CD_SceneList>& SceneList() const = 0;
    // False when the list is missing or empty: no level can be loaded.
    [[nodiscard]] virtual bool IsValid() const = 0;
    // The list index of a level number; −1 when the list is not valid.
    [[nodiscard]] virtual int GetWillLoadLevelIndex(int level) const = 0;
    // The entry of a level number (an empty entry when the list is not valid).
    [[nodiscard]] virtual const SceneLevelVo& GetLevel(int level) const = 0;
    [[nodiscard]] virtual const SceneMetaVo& GetMeta() const = 0;
    // Number of level entries.
    [[nodiscard]] virtual int LevelCount() const = 0;
};

} // namespace game
