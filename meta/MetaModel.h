/*
 * Declares the model that shares the island list, the pending transition, two scene transforms and
 * the island views with the rest of the meta code.
 */
#pragma once
#include "engine/Handle.h"
#include "game/model/IPlayerModel.h"
#include "meta/IMetaModel.h"

namespace meta {

// Loads the island list after injection and fits the player's island record to it.
class MetaModel : public IMetaModel {
public:
    void InjectMembers(inject::Injector& in) override;
    void PostConstruct() override;

    [[nodiscard]] const std::shared_ptr<CD_IslandList>& IslandsSource() const override { return _islandsSource; }
    // Needs PostConstruct to have run, as _islandsSource is null until then.
    [[nodiscard]] int IslandCount() const override { return static_cast<int>(_islandsSource->List.size()); }
    [[nodiscard]] const MetaTransitionData& GetMetaTransitionData() const override { return _transition; }
    void SetMetaTransitionData(const MetaTransitionData& data) override { _transition = data; }
    [[nodiscard]] engine::Transform* IslandHolder() const override { return _islandHolder.Get(); }
    void SetIslandHolder(engine::Transform* holder) override { _islandHolder.Reset(holder); }
    [[nodiscard]] engine::Transform* MetaCameraTransform() const override { return _cameraTransform.Get(); }
    void SetMetaCameraTransform(engine::Transform* camera) override { _cameraTransform.Reset(camera); }
    // Returns a buffer that each call refills, so copy it if it must survive the next call;
    // entries may be null.
    [[nodiscard]] const std::vector<IslandView*>& IslandsList() const override;
    void AddIsland(IslandView* island) override;
    [[nodiscard]] IslandVo* GetIsland(int index) const override;
    // Empties the island row; the list asset, the transition and the two transforms stay.
    void ResetModel() override;

    std::shared_ptr<game::IPlayerModel> PlayerModel;

private:
    std::shared_ptr<CD_IslandList> _islandsSource;
    MetaTransitionData _transition;
    engine::Handle<engine::Transform> _islandHolder;
    engine::Handle<engine::Transform> _cameraTransform;
    std::vector<engine::Handle<IslandView>> _islandsList;
    // Mutable because the const IslandsList refills it.
    mutable std::vector<IslandView*> _liveIslands;
};

} // namespace meta
