/*
 * Shows an island's saved state and keeps it bobbing. Init restores the house, applies the saved
 * options if the house is complete, starts the motion and hides the locked volume. Later option
 * changes go through the same Select function, so at most one object per list position is chosen.
 */
#include "meta/IslandView.h"

#include "tween/Tween.h"

namespace meta {

namespace {

// The island swings between 0.15 and -0.15, and each way takes 5 seconds, so a full cycle lasts
// 10.
constexpr float kBobHeight = 0.15f;
constexpr float kBobSeconds = 5.0f;

} // namespace

// Only the island's data is copied; running tweens belong to the transform they were started on.
IslandView::IslandView(const IslandView& other) : framework::MVCView(other), Vo(other.Vo) {}

void IslandView::Init(const game::MetaIslandInfo& info) {
    Vo.House.LoadLastSavedHouse(info.IslandHouseLastBuiltPartIndex);
    // HasBuilt is valid only after the saved index is loaded above.
    if (Vo.House.HasBuilt()) InitCustomization(info.CustomizationInfo);
    StartIdleAnimations();
    if (auto* volume = Vo.IslandLockedVolume.Get()) volume->SetActive(false);
}

void IslandView::InitCustomization(const game::IslandHouseCustomization& info) {
    SelectRoof(info.SelectedRoofIndex);
    SelectTree(info.SelectedTreesIndex);
    SelectDecor(info.SelectedDecorIndex);
}

void IslandView::SelectRoof(int index) { Select(Vo.IslandCustomizationVo.RoofList, index); }
void IslandView::SelectTree(int index) { Select(Vo.IslandCustomizationVo.TreeList, index); }
void IslandView::SelectDecor(int index) { Select(Vo.IslandCustomizationVo.DecorList, index); }

// Shows the object at the index and hides the others, so an index outside the list, such as -1,
// hides them all. Options with an empty object are skipped.
void IslandView::Select(const std::vector<IslandCustomizationItemVo>& list, int index) {
    for (size_t i = 0; i < list.size(); ++i)
        if (auto* object = list[i].Object.Get()) object->SetActive(static_cast<int>(i) == index);
}

void IslandView::OnChangeCustomizationItem(game::TabType tab, int index) {
    switch (tab) {
    case game::TabType::Roof: SelectRoof(index); break;
    case game::TabType::Tree: SelectTree(index); break;
    case game::TabType::Decor: SelectDecor(index); break;
    }
}

void IslandView::StartIdleAnimations() {
    engine::Transform* t = transform();
    // Stops an earlier bob first, so that a repeated start does not leave two tweens moving the
    // same transform.
    tween::Tween::KillTarget(t);
    // Starts at the top, because the first half of Loop moves down.
    t->localPosition.y = kBobHeight;
    Loop();
}

// Goes down, then up, then calls itself again. Each callback checks the handle, so the cycle stops
// when the view is gone.
void IslandView::Loop() {
    engine::Transform* t = transform();
    engine::Handle<IslandView> self(this);
    tween::Tween::LocalMoveY(*t, -kBobHeight, kBobSeconds)
        .SetEase(tween::Ease::InOutQuad)
        .SetTarget(t)
        .SetLink(gameObject())
        .OnComplete([self] {
            IslandView* view = self.Get();
            if (view == nullptr) return;
            engine::Transform* tr = view->transform();
            tween::Tween::LocalMoveY(*tr, kBobHeight, kBobSeconds)
                .SetEase(tween::Ease::InOutQuad)
                .SetTarget(tr)
                .SetLink(view->gameObject())
                .OnComplete([self] {
                    if (IslandView* v = self.Get()) v->Loop();
                });
        });
}

} // namespace meta
