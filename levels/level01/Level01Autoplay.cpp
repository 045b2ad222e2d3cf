/*
 * Plays the level by queuing pointer input on its controls, driven by a state machine that Tick
 * runs once per call. The signal listeners only set flags, and Tick reads them to move from
 * steering to grabbing, cutting, waiting for the release and back to steering, or to the won
 * state. Press and Release share _pressing and _pressPoint, so each step lets go of the pointer
 * before the next one presses. Attach binds the player to one loaded level; once that level is
 * gone, Tick returns false and a new player is needed.
 */
#include "levels/level01/Level01Autoplay.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "levels/common/ControlPanelV1View.h"
#include "levels/common/DestroyerMachineV1View.h"

#include <algorithm>
#include <cmath>

namespace levels {

namespace {

// Where a control shows on screen; nothing without a camera.
bool ScreenPointOf(const engine::Transform* target, engine::Vector2& point) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr || target == nullptr) return false;
    const engine::Vector3 p = camera->WorldToScreenPoint(target->position());
    point = {p.x, p.y};
    // A point behind the camera still yields screen coordinates, so it is rejected by its depth.
    return p.z > 0;
}

} // namespace

Level01Autoplay::~Level01Autoplay() {
    Detach();
    // Keeps the pointer from staying down after the player is gone.
    if (_pressing) engine::Input::QueuePointerUp(_pressPoint);
}

bool Level01Autoplay::Attach() {
    if (_root.Get() != nullptr) return true;
    if (_gameSignals) return false; // the level it played is gone
    auto* root = engine::World::Current().FindObjectOfType<Level01Root>();
    // Nothing has been stored yet, so a root without a context can be tried again on the next
    // call.
    if (root == nullptr || !root->TypedContext()) return false;
    const auto& context = root->TypedContext();
    _root = root;
    _gameSignals = context->GameSignals;
    _levelSignals = context->Level_Signals;
    _machineSignals = context->DestroyerMachineSignals;
    if (!_gameSignals || !_levelSignals || !_machineSignals) return false;
    _ready = _machineSignals->ReadyToGrab.AddListener([this] { _readyToGrab = true; });
    _selected = _machineSignals->CuttableTreeSelected.AddListener([this] { _treeSelected = true; });
    _cut = _machineSignals->CutCompleted.AddListener([this] { _treeCut = true; });
    _released = _gameSignals->MachineReleaseCompleted.AddListener([this] { _releaseDone = true; });
    _success = _levelSignals->Success.AddListener([this] { _won = true; });
    return true;
}

void Level01Autoplay::Detach() {
    // The shared pointers keep the signals alive after the level goes, so the listeners can still
    // be removed.
    if (_machineSignals) {
        _machineSignals->ReadyToGrab.RemoveListener(_ready);
        _machineSignals->CuttableTreeSelected.RemoveListener(_selected);
        _machineSignals->CutCompleted.RemoveListener(_cut);
    }
    if (_gameSignals) _gameSignals->MachineReleaseCompleted.RemoveListener(_released);
    if (_levelSignals) _levelSignals->Success.RemoveListener(_success);
}

void Level01Autoplay::Press(const engine::Vector2& point) {
    engine::Input::QueuePointerDown(point);
    _pressPoint = point;
    _pressing = true;
}

void Level01Autoplay::Release() {
    if (!_pressing) return;
    engine::Input::QueuePointerUp(_pressPoint);
    _pressing = false;
}

engine::Vector2 Level01Autoplay::SteeringFor(const DestroyerMachineV1View& arm) {
    const engine::Transform* turret = arm._destroyerTransform.Get();
    const engine::Transform* head = arm._connectionTransform.Get();
    const auto tree = arm.ClosestTree();
    if (turret == nullptr || head == nullptr || !tree || tree->Transform.Get() == nullptr) return {0, 0};
    // In the turret's frame: yaw turns both points, reach moves the head along z.
    const engine::Vector3 t = turret->InverseTransformPoint(tree->Transform->position());
    const engine::Vector3 h = turret->InverseTransformPoint(head->position());
    // Angles are measured from the z axis: a tree at (1, 0, 1) and a head at (0, 0, 1) give an
    // error of 45 degrees.
    const float yawError = engine::Mathf::Rad2Deg * (std::atan2(t.x, t.z) - std::atan2(h.x, h.z));
    const float reachError = std::hypot(t.x, t.z) - std::hypot(h.x, h.z);
    // Proportional near the target and capped at 0.9 further out: a yaw error of 1 degree gives
    // 0.5 and 5 degrees give 0.9, while a reach error of 0.25 gives 0.5.
    return {std::clamp(yawError / 2.0f, -0.9f, 0.9f), std::clamp(reachError / 0.5f, -0.9f, 0.9f)};
}

void Level01Autoplay::Steer(const ControlPanelV1View& panel, const DestroyerMachineV1View& arm) {
    const MachineJoystick* joystick = panel.MachineJoystick.Get();
    if (joystick == nullptr || !joystick->IsEnabled()) return;
    // The first call only presses; the drag starts on a later call and is measured from that press
    // point.
    if (!_pressing) {
        engine::Vector2 point;
        if (ScreenPointOf(joystick->_joystickCollider.Get(), point)) Press(point);
        return;
    }
    // With a range of 100, a steering of 0.5 puts the pointer 50 away from the press point.
    const float range = joystick->_distanceWidthRate * static_cast<float>(engine::Screen::width());
    engine::Input::QueuePointerMove(_pressPoint + SteeringFor(arm) * range);
}

bool Level01Autoplay::Tick() {
    if (!Attach()) return false;
    auto* panel = engine::World::Current().FindObjectOfType<ControlPanelV1View>();
    auto* arm = engine::World::Current().FindObjectOfType<DestroyerMachineV1View>();
    if (panel == nullptr || arm == nullptr) return true;
    // Taken and cleared on each tick, so a ready signal raised during another step does not
    // trigger a grab later.
    const bool ready = std::exchange(_readyToGrab, false);
    _stepTime += engine::Time::deltaTime();
    auto go = [this](Step next) {
        _step = next;
        _stepTime = 0;
    };
    // A win overrides whatever step is running, and the pointer is let go so that no control stays
    // pressed.
    if (_won && _step != Step::Won) {
        Release();
        go(Step::Won);
    }

    switch (_step) {
    case Step::Steer:
        if (!ready) {
            Steer(*panel, *arm);
            break;
        }
        Release();
        // Cleared on entry, so only a selection made during this grab counts.
        _treeSelected = false;
        go(Step::Grab);
        break;
    case Step::Grab: {
        const MachineButton* grabber = panel->MachineGrabberButton.Get();
        if (_treeSelected) {
            Release();
            _treeCut = false;
            go(Step::Cut);
        } else if (_pressing) {
            Release();
        } else if (_stepTime > kGrabPatienceSeconds) {
            go(Step::Steer);
        } else if (grabber != nullptr && grabber->IsEnabled() && _stepTime < engine::Time::deltaTime() * 1.5f) {
            // Only the first tick of the step presses, as _stepTime was reset on entry: with
            // steady 0.02 s frames, 0.02 is below the limit of 0.03 but 0.04 is not. The next tick
            // releases, which makes it a short push.
            engine::Vector2 point;
            if (ScreenPointOf(grabber->_buttonCollider.Get(), point)) Press(point);
        }
        break;
    }
    case Step::Cut: {
        const MachineButton* cutter = panel->MachineCutterButton.Get();
        if (_treeCut) {
            Release();
            _releaseDone = false;
            go(Step::AwaitRelease);
        } else if (!_pressing && cutter != nullptr && cutter->IsEnabled()) {
            // Pressed once and then held across ticks until CutCompleted sets _treeCut.
            engine::Vector2 point;
            if (ScreenPointOf(cutter->_buttonCollider.Get(), point)) Press(point);
        }
        break;
    }
    case Step::AwaitRelease:
        if (_releaseDone) go(Step::Steer);
        break;
    case Step::Won:
        // Idles here, still returning true, until the level is unloaded and Attach fails.
        break;
    }
    return true;
}

} // namespace levels
