#pragma once
#include "engine/Fields.h"

#include <string>

namespace game {

// A scene entry of the scene list: the scene, its panels and its vertical gravity.
struct SceneVo {
    std::string SceneName;
    std::string TutorialScreenKey; // layer 1; empty for none
    std::string GameplayScreenKey; // layer 2; empty for none
    float Gravity = -9.81f;

    template <class F> static void Fields(F& f) {
        f.Field("SceneName", &SceneVo::SceneName);
        f.Field("TutorialScreenKey", &SceneVo::TutorialScreenKey);
        f.Field("GameplayScreenKey", &SceneVo::GameplayScreenKey);
        f.Field("Gravity", &SceneVo::Gravity);
    }
};

} // namespace game
