#pragma once
#include "engine/Component.h"

namespace camera {

// Body of a virtual camera with a follow target: holds the camera
// `cameraDistance` behind the target along the camera's view direction.
class CameraFraming : public engine::Component {
public:
    float cameraDistance = 10;

    template <class F> static void Fields(F& f) { f.Field("cameraDistance", &CameraFraming::cameraDistance); }
};

} // namespace camera
