/*
 * Walks a counter through the tutorial parts, switching hint objects on and off at each step.
 * Parts 1 and 2 are shown together for one step; the others appear alone.
 */
#include "levels/level01/Level01TutorialScreensView.h"

#include "engine/Log.h"

namespace levels {

void Level01TutorialScreensView::Show(size_t index, bool shown) {
    if (index >= TutorialParts.size()) return;
    if (auto* part = TutorialParts[index].Get()) part->SetActive(shown);
}

void Level01TutorialScreensView::OnTutorialPartCompleted() {
    const int i = _activeTutorialPartIndex;
    // Returns before the counter moves, so a short list stays at the same step.
    if (TutorialParts.size() < static_cast<size_t>(kRequiredParts)) {
        engine::Log::Error("Level01 tutorial needs " + std::to_string(kRequiredParts) + " parts, has " +
                           std::to_string(TutorialParts.size()) + "; step skipped");
        return;
    }
    // From 0 the steps leave visible: part 1, then 1 and 2, then 3, then none of the four.
    _activeTutorialPartIndex = i + 1;
    switch (i) {
    case 0:
        Show(0, false);
        Show(1, true);
        break;
    case 1:
        Show(2, true);
        break;
    case 2:
        Show(1, false);
        Show(2, false);
        Show(3, true);
        break;
    case 3:
        Show(3, false);
        break;
    default:
        break;
    }
    if (static_cast<size_t>(i + 1) < TutorialParts.size()) Show(static_cast<size_t>(i + 1), true);
}

} // namespace levels
