#pragma once
#include "engine/Handle.h"
#include "framework/view/MVCView.h"
#include "game/helpers/CollisionHelper.h"
#include "levels/common/CuttableTreeVo.h"
#include "levels/common/ViewEvent.h"
#include "physics/Collider.h"
#include "physics/Rigidbody.h"

#include <memory>

namespace levels {

// A standing tree: holds its record, and topples away from the arm when cut through.
class CuttableTreeView : public framework::MVCView {
public:
    static constexpr const char* kGroundTag = "Ground";

    engine::Handle<physics::Rigidbody> _rb;
    float _forceAmountOnCut = 5;
    engine::Handle<game::CollisionHelper> _collisionHelper;
    engine::Handle<physics::Collider> _mainBodyCollider;
    CuttableTreeVo vo; // the tree as the scene sets it


    ViewEvent<> FallDownCompletely; // the trunk touched the ground (every contact)

    // Listens for the ground and keeps the trunk from colliding with its own wood pieces.
    void Init();
    // Hides the pieces still in place, lets the trunk fall and pushes it away from the arm.
    void OnCutCompleted();
    void OnDestroy() override;
    // The tree's live record, made from vo on first use: the level model and the arm share it,
    // and it does not keep the view (or its context) alive.
    [[nodiscard]] const std::shared_ptr<CuttableTreeVo>& Record();

    template <class F> static void Fields(F& f) {
        MVCView::Fields(f);
        f.Field("_rb", &CuttableTreeView::_rb);
        f.Field("_forceAmountOnCut", &CuttableTreeView::_forceAmountOnCut);
        f.Field("_collisionHelper", &CuttableTreeView::_collisionHelper);
        f.Field("_mainBodyCollider", &CuttableTreeView::_mainBodyCollider);
        f.Field("vo", &CuttableTreeView::vo);
    }

private:
    std::shared_ptr<CuttableTreeVo> _record;
    const CuttableTreeView* _recordOwner = nullptr; // a copied view makes its own record
};

} // namespace levels
