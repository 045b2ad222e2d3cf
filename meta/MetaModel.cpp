/*
 * Holds the island definitions, loaded in PostConstruct, and the row of island views, which
 * AddIsland fills and ResetModel clears. Lookups go through handles, so a destroyed view gives
 * null rather than a stale pointer.
 */
#include "meta/MetaModel.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "inject/Injector.h"
#include "meta/IslandView.h"

namespace meta {

void MetaModel::InjectMembers(inject::Injector& in) {
    IMetaModel::InjectMembers(in);
    in(PlayerModel);
}

void MetaModel::PostConstruct() {
    _islandsSource = engine::Resources::Load<CD_IslandList>("Data/Meta/CD_IslandList");
    if (!_islandsSource) {
        engine::Log::Error("MetaModel: Data/Meta/CD_IslandList is missing; no island can be unlocked");
        // An empty list keeps IslandCount at 0, where a null pointer would be dereferenced.
        _islandsSource = std::make_shared<CD_IslandList>();
    }
    for (size_t i = 0; i < _islandsSource->List.size(); ++i)
        if (const std::string problem = CD_IslandList::EntryProblem(_islandsSource->List[i], static_cast<int>(i)); !problem.empty())
            engine::Log::Error("MetaModel: Data/Meta/CD_IslandList: island " + std::to_string(i) + ": " + problem);
    // The stored record may name more islands than the game has.
    PlayerModel->FitIslandsTo(IslandCount());
}

const std::vector<IslandView*>& MetaModel::IslandsList() const {
    _liveIslands.clear();
    // A dead view stays in as null, so positions still match those that GetIsland uses.
    for (const auto& island : _islandsList) _liveIslands.push_back(island.Get());
    return _liveIslands;
}

void MetaModel::AddIsland(IslandView* island) { _islandsList.emplace_back(island); }

IslandVo* MetaModel::GetIsland(int index) const {
    if (index < 0 || index >= static_cast<int>(_islandsList.size())) return nullptr;
    IslandView* view = _islandsList[static_cast<size_t>(index)].Get();
    // The pointer leads into the view itself, so it must not be kept longer than the view lives.
    return view != nullptr ? &view->Vo : nullptr;
}

void MetaModel::ResetModel() { _islandsList.clear(); }

} // namespace meta
