#pragma once

namespace camera {

// Registers the rig's components for scene files: VirtualCamera, CameraNoise, CameraFraming, CameraBrain.
void RegisterTypes();

} // namespace camera
