#pragma once
#include "engine/Handle.h"
#include "engine/Transform.h"
#include "framework/view/MVCView.h"
#include "game/helpers/VirtualCameraShake.h"
#include "levels/common/MachineButton.h"
#include "levels/common/MachineCutterButton.h"
#include "levels/common/MachineJoystick.h"
#include "levels/common/ViewEvent.h"

namespace levels {

// The arm's control desk: holds the joystick and the two buttons, keeps facing a point and
// shakes the level camera on request.
class ControlPanelV1View : public framework::MVCView {
public:
    engine::Handle<levels::MachineJoystick> MachineJoystick;
    engine::Handle<levels::MachineButton> MachineGrabberButton;
    engine::Handle<levels::MachineCutterButton> MachineCutterButton;
    engine::Handle<game::VirtualCameraShake> VirutalCameraShake;
    engine::Handle<engine::Transform> lookAt;

    ViewEvent<> InputBegin; // the player pressed the joystick

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Shakes the level camera.
    void CameraShake();
    // Turns the desk to face lookAt horizontally; a point straight above or below leaves it as it is.
    void FaceLookAt();

    template <class F> static void Fields(F& f) {
        MVCView::Fields(f);
        f.Field("MachineJoystick", &ControlPanelV1View::MachineJoystick);
        f.Field("MachineGrabberButton", &ControlPanelV1View::MachineGrabberButton);
        f.Field("MachineCutterButton", &ControlPanelV1View::MachineCutterButton);
        f.Field("VirutalCameraShake", &ControlPanelV1View::VirutalCameraShake);
        f.Field("lookAt", &ControlPanelV1View::lookAt);
    }
};

} // namespace levels
