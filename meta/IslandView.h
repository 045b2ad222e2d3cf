#pragma once
#include "framework/view/MVCView.h"
#include "game/data/MetaIslandInfo.h"
#include "game/data/TabType.h"
#include "meta/IslandVo.h"

namespace meta {

// The root of an island template: brings the island into its saved state and shows its options.
class IslandView : public framework::MVCView {
public:
    IslandView() = default;
    IslandView(const IslandView& other);

    // An unlocked island: house rebuilt to the saved item, saved options once complete, bob, locked look off.
    void Init(const game::MetaIslandInfo& info);
    void InitCustomization(const game::IslandHouseCustomization& info);
    void SelectRoof(int index);
    void SelectTree(int index);
    void SelectDecor(int index);
    void OnChangeCustomizationItem(game::TabType tab, int index);
    // The endless bob of the island.
    void StartIdleAnimations();

    IslandVo Vo;

    template <class F> static void Fields(F& f) {
        MVCView::Fields(f);
        f.Field("Vo", &IslandView::Vo);
    }

private:
    void Loop();
    void Select(const std::vector<IslandCustomizationItemVo>& list, int index);
};

} // namespace meta
