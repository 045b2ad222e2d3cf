/*
 * A set of independent signals that lets senders and listeners work without knowing each other.
 * The class keeps no state and enforces no order between them. Only the joystick movement and the
 * haptic setting carry a value, so other listeners must get any details elsewhere.
 */
#pragma once
#include "engine/Math.h"
#include "inject/Signal.h"

namespace game {

// Game-wide signals: start-up, scene and meta transitions, pools, tutorials, camera shake,
// the cutting machine's controls and the haptic setting.
class GameSignals {
public:
    inject::Signal<> InitGame;
    inject::Signal<> StartGame;
    inject::Signal<> LoadLevel;
    inject::Signal<> AsyncLoadLevelCompleted;
    inject::Signal<> LoadMeta;
    inject::Signal<> QuitMeta;
    inject::Signal<> InitGameStatus;
    // Carries no reason or count, so a listener cannot tell nested blocks apart from this signal
    // alone.
    inject::Signal<> BlockGameStatus;
    inject::Signal<> UnBlockGameStatus;
    inject::Signal<> StartSceneTransition;
    inject::Signal<> SceneTransitionCompleted;
    inject::Signal<> SceneLevelLoadingStarted;
    inject::Signal<> SceneMetaLoadingStarted;
    inject::Signal<> InitPool;
    inject::Signal<> InitUI;
    inject::Signal<> TutorialCompleted;
    inject::Signal<> CameraShake;
    inject::Signal<> ShowFakeUnlockScreen;
    inject::Signal<engine::Vector2> MachineJoystickMovement;
    inject::Signal<> MachineGrabberButtonPushed;
    inject::Signal<> MachineCutterButtonPushed;
    inject::Signal<> MachineReleaseCompleted;
    inject::Signal<bool> SetHapticSettings;
};

} // namespace game
