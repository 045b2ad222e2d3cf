/*
 * Exposes the three click handlers by name; a renamed string would no longer match a template that
 * uses the old one.
 */
#include "game/screens/LevelLoaderScreensView.h"

namespace game {

LevelLoaderScreensView::LevelLoaderScreensView() {
    Expose("OnClick_NextLevel", &LevelLoaderScreensView::OnClick_NextLevel);
    Expose("OnClick_RestartLevel", &LevelLoaderScreensView::OnClick_RestartLevel);
    Expose("OnClick_SkipLevel", &LevelLoaderScreensView::OnClick_SkipLevel);
}

} // namespace game
