#pragma once
#include "AsyncOperation.h"

#include <memory>
#include <string>

namespace engine {

// Scenes are files under assets/Scenes/. Loading one replaces the objects of
// the loaded scene; objects marked to survive stay.
class SceneManager {
public:
    // Loading reaches 0.9 and waits there while activation is held; it
    // activates at the end of the frame in which activation is allowed.
    // An unknown name is logged and the operation completes without a change.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Replaces the scene at once (boot and tests).
    static bool LoadScene(const std::string& name);
    [[nodiscard]] static const std::string& ActiveSceneName();
    [[nodiscard]] static bool SceneExists(const std::string& name);
    static void Reset();
};

} // namespace engine
