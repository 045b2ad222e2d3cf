/*
 * Declares the swipe hint's view, which holds handles to the scene objects it shows and a little
 * state of its own. Its mediator calls Init once at registration and then the On... methods as
 * signals arrive. The state splits in two: the wired references, which are listed in Fields and
 * copied with the view, and the runtime values, which are neither.
 */
#pragma once
#include "engine/Handle.h"
#include "framework/screen/IPanel.h"
#include "framework/view/MVCView.h"
#include "game/data/Enums.h"
#include "tween/Tween.h"
#include "ui/CanvasGroup.h"
#include "ui/RectTransform.h"

#include <memory>
#include <vector>

namespace meta {

// The "MetaChangeIslandTutorial" swipe hint: island dots, pull arrows and a delayed hint.
class MetaChangeIslandTutorialScreensView : public framework::MVCView, public framework::IPanel {
public:
    MetaChangeIslandTutorialScreensView() = default;
    MetaChangeIslandTutorialScreensView(const MetaChangeIslandTutorialScreensView& other);

    [[nodiscard]] std::shared_ptr<framework::IPanelVo> GetVo() const override { return vo; }
    void SetVo(std::shared_ptr<framework::IPanelVo> record) override { vo = std::move(record); }
    void OnDisable() override;
    void OnDestroy() override;

    void Init(bool hasNewIslandUnlocked, int selectedIslandIndex);
    void OnSwiped(Enums::SwipeDirection direction);
    void OnSwipeCancelled();
    void OnSetGestureArrows(float value);
    void OnBuildProgressed(int spent);
    void OnCustomizationOpened();
    void OpenTutorial();
    void CloseTutorial();
    // Reads the panel object's own active flag; a missing panel counts as closed.
    [[nodiscard]] bool IsTutorialOpen() const;
    [[nodiscard]] int CurrentDotIndex() const { return _currentDotIndex; }
    // True after a swipe, a build step or the customization's opening. The view never sets the
    // flag back to false.
    [[nodiscard]] bool HasClosedForGood() const { return _hasTutorialClosedExplicitly; }

    std::shared_ptr<framework::IPanelVo> vo;
    engine::Handle<ui::RectTransform> _tutorialParentRect;
    engine::Handle<ui::RectTransform> _activeIslandDot;
    // Indexed by island, so the order here has to follow the island indices passed to Init.
    std::vector<engine::Handle<ui::RectTransform>> _islandDots;
    engine::Handle<ui::RectTransform> _leftArrowRect;
    engine::Handle<ui::RectTransform> _rightArrowRect;
    engine::Handle<ui::CanvasGroup> _leftArrowCircleCanvasGroup;
    engine::Handle<ui::CanvasGroup> _rightArrowCircleCanvasGroup;
    // Magnitude of the last pull handled, without its sign; compared with the next one to skip
    // repeats.
    float _tempGestureArrowsValue = 0;
    int _currentDotIndex = 0;
    // Checked by the delayed opening only; OpenTutorial itself ignores it.
    bool _hasTutorialClosedExplicitly = false;
    // Places the marker one second after Init.
    tween::Tween _delayedCallRef01;
    // Opens the hint three seconds after Init. Both calls are killed on disable and on destroy.
    tween::Tween _delayedCallRef02;

    template <class F> static void Fields(F& f) {
        MVCView::Fields(f);
        f.Field("_tutorialParentRect", &MetaChangeIslandTutorialScreensView::_tutorialParentRect);
        f.Field("_activeIslandDot", &MetaChangeIslandTutorialScreensView::_activeIslandDot);
        f.Field("_islandDots", &MetaChangeIslandTutorialScreensView::_islandDots);
        f.Field("_leftArrowRect", &MetaChangeIslandTutorialScreensView::_leftArrowRect);
        f.Field("_rightArrowRect", &MetaChangeIslandTutorialScreensView::_rightArrowRect);
        f.Field("_leftArrowCircleCanvasGroup", &MetaChangeIslandTutorialScreensView::_leftArrowCircleCanvasGroup);
        f.Field("_rightArrowCircleCanvasGroup", &MetaChangeIslandTutorialScreensView::_rightArrowCircleCanvasGroup);
    }

private:
    void HideArrows();
    // Null when the index is outside the list or the handle is empty, so callers must check the
    // result.
    [[nodiscard]] ui::RectTransform* Dot(int index) const;
};

} // namespace meta
