#pragma once
#include "game/model/IPlayerModel.h"
#include "meta/IMetaModel.h"
#include "inject/Command.h"

#include <memory>

namespace meta {

// Lets a build step run only on an unfinished house whose next item the currency covers.
class CheckBuildHousePreInputCommand : public inject::Command {
public:
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<game::IPlayerModel> PlayerModel;
    std::shared_ptr<IMetaModel> MetaModel;
};

} // namespace meta
