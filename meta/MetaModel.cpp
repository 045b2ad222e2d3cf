#include "meta/MetaModel.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "inject/Injector.h"

namespace meta {

void MetaModel::InjectMembers(inject::Injector& in) {
    IMetaModel::InjectMembers(in);
    in(PlayerModel);
}

void MetaModel::PostConstruct() {
    _islandsSource = engine::Resources::Load<CD_IslandList>("Data/Meta/CD_IslandList");
    if (!_islandsSource) {
        engine::Log::Error("MetaModel: Data/Meta/CD_IslandList is missing; no island can be unlocked");
        _islandsSource = std::make_shared<CD_IslandList>();
    } else if (const std::string problem = _islandsSource->Problem(); !problem.empty()) {
        engine::Log::Error("MetaModel: Data/Meta/CD_IslandList: " + problem);
    }
    // The stored record may name more islands than the game has.
    PlayerModel->FitIslandsTo(IslandCount());
}

} // namespace meta
