#pragma once
#include "engine/Handle.h"
#include "game/data/FakeUnlock.h"
#include "game/screens/AnimatedPanelView.h"
#include "game/screens/ViewEvent.h"
#include "tween/Tween.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

// The fake-unlock offer: the entry's picture and title; get it after an advert, or lose it.
class FakeLevelUnlockedScreensView : public AnimatedPanelView {
public:
    FakeLevelUnlockedScreensView();

    // Shows the offer; the refusal appears after 3 s of real time.
    void SetAttributes(const FakeUnlock& fakeUnlock);
    // Its advert guards a second request while the first is pending.
    void OnGetIt();
    // Once per opening.
    void OnLoseIt();
    void Clear() { _tweenContinueDelayed.Kill(); }

    ViewEvent<> GetIt;
    ViewEvent<> LoseIt;
    engine::Handle<ui::Button> btnLoseIt;
    engine::Handle<ui::Image> imgTool;
    engine::Handle<ui::Text> txtTopic;
    tween::Tween _tweenContinueDelayed;
    bool _clickedLostIt = false;

    template <class F> static void Fields(F& f) {
        AnimatedPanelView::Fields(f);
        f.Field("btnLoseIt", &FakeLevelUnlockedScreensView::btnLoseIt);
        f.Field("imgTool", &FakeLevelUnlockedScreensView::imgTool);
        f.Field("txtTopic", &FakeLevelUnlockedScreensView::txtTopic);
    }
};

} // namespace game
