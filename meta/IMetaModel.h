#pragma once
#include "engine/Transform.h"
#include "inject/Injectable.h"
#include "meta/CD_IslandList.h"
#include "meta/MetaTransitionData.h"

#include <vector>

#include <memory>

namespace meta {

class IslandView;
struct IslandVo;

// The meta game's memory-only state: the island list and the transition flags.
class IMetaModel : public inject::Injectable {
public:
    [[nodiscard]] virtual const std::shared_ptr<CD_IslandList>& IslandsSource() const = 0;
    // Number of islands of the game (the island list's length).
    [[nodiscard]] virtual int IslandCount() const = 0;
    [[nodiscard]] virtual const MetaTransitionData& GetMetaTransitionData() const = 0;
    virtual void SetMetaTransitionData(const MetaTransitionData& data) = 0;
    [[nodiscard]] virtual engine::Transform* IslandHolder() const = 0;
    virtual void SetIslandHolder(engine::Transform* holder) = 0;
    [[nodiscard]] virtual engine::Transform* MetaCameraTransform() const = 0;
    virtual void SetMetaCameraTransform(engine::Transform* camera) = 0;
    // The islands of the current island scene, in island order.
    [[nodiscard]] virtual const std::vector<IslandView*>& IslandsList() const = 0;
    // Appends an island created by the start-up.
    virtual void AddIsland(IslandView* island) = 0;
    // The record of island `index` of the row; null outside the row or once its island is gone.
    [[nodiscard]] virtual IslandVo* GetIsland(int index) const = 0;
    // Forgets the islands of an earlier visit.
    virtual void ResetModel() = 0;
};

} // namespace meta
