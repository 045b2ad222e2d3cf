#pragma once
#include "engine/Math.h"
#include "framework/view/MVCView.h"
#include "game/data/Enums.h"
#include "game/data/RD_GameStatus.h"
#include "inject/Signal.h"

#include <memory>

namespace meta {

// The island scene's camera: tilts with a held drag, turns a flick or a long drag into a swipe,
// and moves one island per change.
class MetaCameraView : public framework::MVCView {
public:
    static constexpr float INITIAL_HEIGHT = 2688;
    static constexpr float kIslandSpacing = 50;

    MetaCameraView() = default;
    MetaCameraView(const MetaCameraView& other);

    void Start() override;
    void Update() override;
    // Moves the camera one island in the direction.
    void OnChangeIsland(Enums::SwipeDirection direction);

    // What a release with that drag and press time is: a swipe or not, and its direction.
    [[nodiscard]] bool IsSwipe(float rawDelta, float pressSeconds) const;
    // The edge-pull value of a drag, or nothing below the signal threshold.
    [[nodiscard]] bool EdgePull(float rawDelta, float& value) const;
    // Screen pixels to reference pixels.
    [[nodiscard]] static float ToReference(float screenPixels);

    inject::Signal<Enums::SwipeDirection> SwipeAction;
    inject::Signal<> ChangeIslandCameraMovementComplete;
    inject::Signal<float> SetSwipeGestureAction;
    inject::Signal<> SwipeCancelled;
    std::shared_ptr<game::RD_GameStatus> GameStatus;
    float _swipeTimeThreshold = 0.2f;
    float _swipeDeltaThreshold = 200;
    float _swipeEdgeThreshold = 100;
    float _swipeEdgeSignalThreshold = 0;
    float _rotationSpeed = 30;
    float _idleRotationSpeed = 10;
    float _rotationMinLimitX = -20;
    float _rotationMaxLimitX = 20;
    float _rotationMinLimitXPixel = -250;
    float _rotationMaxLimitXPixel = 250;
    float _startInputX = 0;
    float _clampedDeltaInputX = 0;
    float _rawDeltaInputX = 0;
    engine::Quaternion _targetQuaternion{1, 0, 0, 0};
    float _currentRotationSpeed = 0;
    float _mouseInputStartTime = 0;

    template <class F> static void Fields(F& f) {
        MVCView::Fields(f);
        f.Field("GameStatus", &MetaCameraView::GameStatus);
        f.Field("_swipeTimeThreshold", &MetaCameraView::_swipeTimeThreshold);
        f.Field("_swipeDeltaThreshold", &MetaCameraView::_swipeDeltaThreshold);
        f.Field("_swipeEdgeThreshold", &MetaCameraView::_swipeEdgeThreshold);
        f.Field("_swipeEdgeSignalThreshold", &MetaCameraView::_swipeEdgeSignalThreshold);
        f.Field("_rotationSpeed", &MetaCameraView::_rotationSpeed);
        f.Field("_idleRotationSpeed", &MetaCameraView::_idleRotationSpeed);
        f.Field("_rotationMinLimitX", &MetaCameraView::_rotationMinLimitX);
        f.Field("_rotationMaxLimitX", &MetaCameraView::_rotationMaxLimitX);
        f.Field("_rotationMinLimitXPixel", &MetaCameraView::_rotationMinLimitXPixel);
        f.Field("_rotationMaxLimitXPixel", &MetaCameraView::_rotationMaxLimitXPixel);
    }

private:
    void Cancel();
    // A gesture runs only from a press this view accepted.
    bool _hasPress = false;
    engine::Quaternion _baseRotation{1, 0, 0, 0};
};

} // namespace meta
