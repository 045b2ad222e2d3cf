#pragma once
#include "framework/view/MVCView.h"
#include "ui/SceneEvent.h"

namespace game {

// Scene-configured events at level start, success, failure and the level's custom moment.
class LevelTriggerView : public framework::MVCView {
public:
    ui::SceneEvent OnLevelStart;
    ui::SceneEvent OnLevelSuccess;
    ui::SceneEvent OnLevelFail;
    ui::SceneEvent OnCustom1;

    template <class F> static void Fields(F& f) {
        MVCView::Fields(f);
        f.Field("OnLevelStart", &LevelTriggerView::OnLevelStart);
        f.Field("OnLevelSuccess", &LevelTriggerView::OnLevelSuccess);
        f.Field("OnLevelFail", &LevelTriggerView::OnLevelFail);
        f.Field("OnCustom1", &LevelTriggerView::OnCustom1);
    }
};

} // namespace game
