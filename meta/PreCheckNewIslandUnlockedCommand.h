#pragma once
#include "game/model/IPlayerModel.h"
#include "inject/Command.h"
#include "meta/IMetaModel.h"

#include <memory>

namespace meta {

// On Done in the customization panel: unlocks the next island when the levels allow it, the
// last island is the one shown and its house is complete; otherwise stops the reveal.
class PreCheckNewIslandUnlockedCommand : public inject::Command {
public:
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<game::IPlayerModel> PlayerModel;
    std::shared_ptr<IMetaModel> MetaModel;
};

} // namespace meta
