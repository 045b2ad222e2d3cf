#pragma once
#include "engine/Component.h"
#include "camera/CameraNoise.h"
#include "camera/VirtualCamera.h"
#include "engine/Handle.h"

namespace game {

// Shakes the level's virtual camera for half a second of real time through its noise.
class VirtualCameraShake : public engine::Component {
public:
    static constexpr float kShakeSeconds = 0.5f;

    engine::Handle<camera::VirtualCamera> virtualCamera;

    void Start() override;
    // Gains to 1, and back to 0 after kShakeSeconds unscaled.
    void Shake();

    template <class F> static void Fields(F& f) { f.Field("virtualCamera", &VirtualCameraShake::virtualCamera); }

private:
    [[nodiscard]] camera::CameraNoise* Noise();
    engine::Handle<camera::CameraNoise> _noise;
};

} // namespace game
