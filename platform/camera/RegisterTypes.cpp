/*
 * Gives the camera rig's components the names under which scene files refer to them, so this must
 * run before such a file is read.
 */
#include "camera/RegisterTypes.h"

#include "camera/CameraBrain.h"
#include "camera/CameraFraming.h"
#include "camera/CameraNoise.h"
#include "camera/VirtualCamera.h"

#include "engine/TypeRegistry.h"

namespace camera {

void RegisterTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<VirtualCamera>("VirtualCamera");
    registry.Register<CameraNoise>("CameraNoise");
    registry.Register<CameraFraming>("CameraFraming");
    registry.Register<CameraBrain>("CameraBrain");
}

} // namespace camera
