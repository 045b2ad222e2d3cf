/*
 * Sends each click straight out as its own event. There is no latch, so two taps on one button
 * dispatch twice.
 */
#pragma once
#include "game/screens/PanelView.h"
#include "game/screens/ViewEvent.h"

namespace game {

// A plain three-button panel: restart, next, skip.
class LevelLoaderScreensView : public PanelView {
public:
    LevelLoaderScreensView();
    void OnClick_NextLevel() { NextLevel.Dispatch(); }
    void OnClick_RestartLevel() { RestartLevel.Dispatch(); }
    void OnClick_SkipLevel() { SkipLevel.Dispatch(); }

    ViewEvent<> NextLevel;
    ViewEvent<> RestartLevel;
    ViewEvent<> SkipLevel;
};

} // namespace game
