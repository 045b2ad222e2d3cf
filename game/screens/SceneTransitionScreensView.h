#pragma once
#include "engine/Handle.h"
#include "game/screens/PanelView.h"
#include "game/screens/UITransitionCloud.h"
#include "ui/Image.h"

#include <vector>

namespace game {

// The persistent cover between scenes: clouds and a tint that close over the screen and open again.
class SceneTransitionScreensView : public PanelView {
public:
    void PlayTransitionIn();
    void PlayTransitionOut();
    void Init() { PlayTransitionOut(); }

    std::vector<engine::Handle<UITransitionCloud>> _clouds;
    engine::Handle<ui::Image> _imgOverlay;

    template <class F> static void Fields(F& f) {
        PanelView::Fields(f);
        f.Field("_clouds", &SceneTransitionScreensView::_clouds);
        f.Field("_imgOverlay", &SceneTransitionScreensView::_imgOverlay);
    }

private:
    void FadeOverlay(float from, float to, float delay);
};

} // namespace game
