/*
 * Connects the camera view to the shared signals and gives the model its transform. A swipe does
 * not move the camera by itself: it goes out on SwipeSignals, and the view moves only when
 * ChangeIsland comes back on MetaSignals. The end of that movement is reported on MetaSignals too.
 */
#include "meta/MetaCameraMediator.h"

#include "inject/Injector.h"

namespace meta {

void MetaCameraMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(SwipeSignals, MetaSignals, MetaModel);
}

void MetaCameraMediator::OnRegister() {
    MVCMediator::OnRegister();
    auto view = View();
    if (!view) return;
    MetaModel->SetMetaCameraTransform(view->transform());
    _swipe = view->SwipeAction.AddListener([this](Enums::SwipeDirection d) { SwipeSignals->Swiped.Dispatch(d); });
    _gesture = view->SetSwipeGestureAction.AddListener([this](float v) { SwipeSignals->SetGestureArrows.Dispatch(v); });
    _cancelled = view->SwipeCancelled.AddListener([this] { SwipeSignals->SwipeCancelled.Dispatch(); });
    _moved = view->ChangeIslandCameraMovementComplete.AddListener([this] { MetaSignals->ChangeIslandCameraMovementComplete.Dispatch(); });
    _change = MetaSignals->ChangeIsland.AddListener([this](Enums::SwipeDirection d) {
        if (auto v = View()) v->OnChangeIsland(d);
    });
}

void MetaCameraMediator::OnRemove() {
    MVCMediator::OnRemove();
    // The listener captures this mediator, so it must go even when the view no longer exists; the
    // view's own listeners are removed only while there is a view.
    MetaSignals->ChangeIsland.RemoveListener(_change);
    auto view = View();
    if (!view) return;
    view->SwipeAction.RemoveListener(_swipe);
    view->SetSwipeGestureAction.RemoveListener(_gesture);
    view->SwipeCancelled.RemoveListener(_cancelled);
    view->ChangeIslandCameraMovementComplete.RemoveListener(_moved);
}

} // namespace meta
