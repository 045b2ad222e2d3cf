/*
 * Relays swipe and build signals to the swipe hint's view between registration and removal.
 * Registration first hands the view its starting state from the two models, then adds the
 * listeners and keeps their ids, which removal needs to take them off again. The listeners look
 * the view up when they fire, so a signal that finds no view does nothing.
 */
#include "meta/MetaChangeIslandTutorialScreensMediator.h"

#include "inject/Injector.h"

namespace meta {

void MetaChangeIslandTutorialScreensMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(SwipeSignals, MetaSignals, PlayerModel, MetaModel);
}

void MetaChangeIslandTutorialScreensMediator::OnRegister() {
    MVCMediator::OnRegister();
    // Runs before the listeners are added, so a swipe moves a dot index that has already been set.
    if (auto view = View()) view->Init(MetaModel->GetMetaTransitionData().HasNewIslandUnlocked, PlayerModel->GetSelectedIslandIndex());
    _swiped = SwipeSignals->Swiped.AddListener([this](Enums::SwipeDirection d) {
        if (auto v = View()) v->OnSwiped(d);
    });
    _arrows = SwipeSignals->SetGestureArrows.AddListener([this](float value) {
        if (auto v = View()) v->OnSetGestureArrows(value);
    });
    _cancelled = SwipeSignals->SwipeCancelled.AddListener([this] {
        if (auto v = View()) v->OnSwipeCancelled();
    });
    _built = MetaSignals->BuildProgressed.AddListener([this](int spent) {
        if (auto v = View()) v->OnBuildProgressed(spent);
    });
    _opened = MetaSignals->CustomizationOpened.AddListener([this] {
        if (auto v = View()) v->OnCustomizationOpened();
    });
}

void MetaChangeIslandTutorialScreensMediator::OnRemove() {
    MVCMediator::OnRemove();
    SwipeSignals->Swiped.RemoveListener(_swiped);
    SwipeSignals->SetGestureArrows.RemoveListener(_arrows);
    SwipeSignals->SwipeCancelled.RemoveListener(_cancelled);
    MetaSignals->BuildProgressed.RemoveListener(_built);
    MetaSignals->CustomizationOpened.RemoveListener(_opened);
}

} // namespace meta
