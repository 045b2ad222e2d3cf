/*
 * Turns pointer drags into a camera tilt and swipe signals, and moves the camera from island to
 * island. Update follows one gesture from press to release, setting a target tilt that the camera
 * eases towards each frame. The release is reported as either a swipe or a cancelled one. The
 * movement itself starts in OnChangeIsland, called from outside, and ends with a signal.
 */
#include "meta/MetaCameraView.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "tween/Tween.h"
#include "ui/EventSystem.h"

#include <algorithm>
#include <cmath>

namespace meta {

// Copies the settings and the game status, not the gesture; Start sets the base rotation and
// target afresh.
MetaCameraView::MetaCameraView(const MetaCameraView& other)
    : framework::MVCView(other),
      GameStatus(other.GameStatus),
      _swipeTimeThreshold(other._swipeTimeThreshold),
      _swipeDeltaThreshold(other._swipeDeltaThreshold),
      _swipeEdgeThreshold(other._swipeEdgeThreshold),
      _swipeEdgeSignalThreshold(other._swipeEdgeSignalThreshold),
      _rotationSpeed(other._rotationSpeed),
      _idleRotationSpeed(other._idleRotationSpeed),
      _rotationMinLimitX(other._rotationMinLimitX),
      _rotationMaxLimitX(other._rotationMaxLimitX),
      _rotationMinLimitXPixel(other._rotationMinLimitXPixel),
      _rotationMaxLimitXPixel(other._rotationMaxLimitXPixel) {}

void MetaCameraView::Start() {
    MVCView::Start();
    _currentRotationSpeed = _rotationSpeed;
    // The tilt turns about the scene's authored camera rotation.
    _baseRotation = transform()->localRotation;
    // The identity quaternion means no tilt.
    _targetQuaternion = engine::Quaternion(1, 0, 0, 0);
}

// Makes drag limits independent of resolution: on a screen twice INITIAL_HEIGHT high, 100 pixels
// count as 50.
float MetaCameraView::ToReference(float screenPixels) {
    const int height = engine::Screen::height();
    return height > 0 ? screenPixels * INITIAL_HEIGHT / static_cast<float>(height) : screenPixels;
}

// Either a flick, short in time and long enough, or a drag beyond the tilt's edge, for which time
// does not matter.
bool MetaCameraView::IsSwipe(float rawDelta, float pressSeconds) const {
    const bool flick = pressSeconds <= _swipeTimeThreshold && std::abs(rawDelta) >= _swipeDeltaThreshold;
    const bool pastEdge = rawDelta < _rotationMinLimitXPixel - _swipeEdgeThreshold || rawDelta > _rotationMaxLimitXPixel + _swipeEdgeThreshold;
    return flick || pastEdge;
}

// Reports how far the drag is past the tilt limit, with its sign, and leaves value untouched when
// it returns false. With a limit of 200, a signal threshold of 20 and an edge threshold of 100, a
// drag of 210 gives false, 250 gives 50 and 400 gives 100.
bool MetaCameraView::EdgePull(float rawDelta, float& value) const {
    if (rawDelta > _rotationMaxLimitXPixel + _swipeEdgeSignalThreshold) value = rawDelta - _rotationMaxLimitXPixel;
    else if (rawDelta < _rotationMinLimitXPixel - _swipeEdgeSignalThreshold) value = rawDelta - _rotationMinLimitXPixel;
    else return false;
    value = std::clamp(value, -_swipeEdgeThreshold, _swipeEdgeThreshold);
    return true;
}

// Clearing _hasPress makes Update ignore a button still held, until a new press.
void MetaCameraView::Cancel() {
    _hasPress = false;
    _rawDeltaInputX = 0;
    _targetQuaternion = engine::Quaternion(1, 0, 0, 0);
    _currentRotationSpeed = _idleRotationSpeed;
}

void MetaCameraView::Update() {
    ui::EventSystem* events = ui::EventSystem::current();
    if ((events != nullptr && events->currentSelectedGameObject() != nullptr) || (GameStatus && GameStatus->IsBlocking())) {
        // A block or a focused widget ends the gesture: what is held afterwards measures from nothing.
        if (_hasPress) Cancel();
        // Leaving here also skips the easing below, so the tilt stands still during a block and
        // returns to rest afterwards.
        return;
    }
    const float pointerX = engine::Input::mousePosition().x;
    if (engine::Input::GetMouseButtonDown(0)) {
        _hasPress = true;
        _startInputX = pointerX;
        _rawDeltaInputX = 0;
        _clampedDeltaInputX = 0;
        _mouseInputStartTime = engine::Time::time();
    } else if (engine::Input::GetMouseButton(0) && _hasPress) {
        // Start minus current, so a finger moving left gives a positive delta, which the release
        // turns into a swipe to the Right.
        _rawDeltaInputX = ToReference(_startInputX - pointerX);
        _clampedDeltaInputX = std::clamp(_rawDeltaInputX, _rotationMinLimitXPixel, _rotationMaxLimitXPixel);
        // Maps the pixel range onto the angle range. With limits of -200 to 200 pixels and -10 to
        // 10 degrees, a delta of 100 gives t = 0.75 and an angle of 5. The two pixel limits must
        // differ, or this divides by zero.
        const float t = (_clampedDeltaInputX - _rotationMinLimitXPixel) / (_rotationMaxLimitXPixel - _rotationMinLimitXPixel);
        const float angle = _rotationMinLimitX + t * (_rotationMaxLimitX - _rotationMinLimitX);
        _targetQuaternion = engine::Quat::Euler(0, -angle, 0);
        _currentRotationSpeed = _rotationSpeed;
        float pull = 0;
        // Uses the raw delta, because the clamped one can never pass the limit.
        if (EdgePull(_rawDeltaInputX, pull)) SetSwipeGestureAction.Dispatch(pull);
    } else if (engine::Input::GetMouseButtonUp(0) && _hasPress) {
        _hasPress = false;
        // Measured at the release itself, so a quick tap never reuses an earlier drag.
        _rawDeltaInputX = ToReference(_startInputX - pointerX);
        _targetQuaternion = engine::Quaternion(1, 0, 0, 0);
        _currentRotationSpeed = _idleRotationSpeed;
        if (IsSwipe(_rawDeltaInputX, engine::Time::time() - _mouseInputStartTime))
            SwipeAction.Dispatch(_rawDeltaInputX < 0 ? Enums::SwipeDirection::Left : Enums::SwipeDirection::Right);
        else
            SwipeCancelled.Dispatch();
    }
    engine::Transform* t = transform();
    const engine::Quaternion target = _targetQuaternion * _baseRotation;
    // The factor is capped at 1 so a long frame cannot overshoot: a speed of 5 over 0.3 seconds
    // would give 1.5.
    t->localRotation = engine::Quat::Slerp(t->localRotation, target, std::clamp(_currentRotationSpeed * engine::Time::deltaTime(), 0.0f, 1.0f));
}

void MetaCameraView::OnChangeIsland(Enums::SwipeDirection direction) {
    engine::Transform* t = transform();
    // Measured from where the camera is now, so it must be at rest on an island for the move to
    // end on one.
    const float to = t->localPosition.x + (direction == Enums::SwipeDirection::Right ? kIslandSpacing : -kIslandSpacing);
    // The callback holds a handle instead of this, so it does nothing if the view is gone by then.
    engine::Handle<MetaCameraView> self(this);
    tween::Tween::LocalMoveX(*t, to, 1.5f)
        .SetEase(tween::Ease::InOutCubic)
        .SetTarget(t)
        .SetLink(gameObject())
        .OnComplete([self] {
            if (MetaCameraView* view = self.Get()) view->ChangeIslandCameraMovementComplete.Dispatch();
        });
}

} // namespace meta
