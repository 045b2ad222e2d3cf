#pragma once
#include "game/model/IPlayerModel.h"
#include "inject/Command.h"
#include "meta/IMetaModel.h"

#include <memory>

namespace meta {

// Before a finished or skipped level raises the level number: unlocks the next island when
// the levels allow it and the last house is complete (the first island from level 5 on).
class PreLevelSuccessUpdateMetaDataCommand : public inject::Command {
public:
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    // Islands allowed after finishing a level: min(level / 5 + 1, islandCount).
    [[nodiscard]] static int Allowed(int level, int islandCount);

    std::shared_ptr<game::IPlayerModel> PlayerModel;
    std::shared_ptr<IMetaModel> MetaModel;
};

} // namespace meta
