/*
 * Swaps scenes in the current world, either at once or spread over queued turns. Both routes read
 * the JSON first and end in Activate, so a file that can't be read leaves the world and the active
 * name as they were. The asynchronous route keeps its state in a shared PendingLoad, and Tick
 * queues itself again until the operation allows activation.
 */
#include "SceneManager.h"

#include "Log.h"
#include "ObjectBuilder.h"
#include "Resources.h"
#include "World.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

std::string& activeName() {
    static std::string name;
    return name;
}

void Activate(const std::string& name, const nlohmann::json& scene) {
    World& world = World::Current();
    for (GameObject* root : world.RootObjects())
        if (!root->persistent()) world.Destroy(root);
    world.DestroyImmediate(nullptr);
    // Set before building, so code that runs during BuildScene or Awaken already sees the new
    // scene's name.
    activeName() = name;
    const auto roots = ObjectBuilder::BuildScene(scene, "assets/Scenes/" + name + ".json");
    world.Awaken(roots);
}

struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> op;
    nlohmann::json scene;
    bool parsed = false;
};

void Tick(std::shared_ptr<PendingLoad> load) {
    if (!load->parsed) {
        // Marked before the read, so later turns skip straight to the activation check and the
        // file is read once.
        load->parsed = true;
        if (!Resources::ReadJson("Scenes/" + load->name, load->scene, false)) {
            Log::Error("Scene '" + load->name + "' couldn't be loaded: no readable file assets/Scenes/" + load->name + ".json");
            load->op->Complete();
            return;
        }
        load->op->SetProgress(0.9f);
    }
    if (load->op->allowSceneActivation) {
        Activate(load->name, load->scene);
        load->op->Complete();
        return;
    }
    // The lambda shares ownership of the load, which keeps the parsed JSON alive while activation
    // is held.
    World::Current().QueueActivation([load] { Tick(load); });
}

} // namespace

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<PendingLoad>();
    load->name = name;
    load->op = std::make_shared<AsyncOperation>();
    World::Current().QueueActivation([load] { Tick(load); });
    return load->op;
}

bool SceneManager::LoadScene(const std::string& name) {
    nlohmann::json scene;
    if (!Resources::ReadJson("Scenes/" + name, scene, false)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: no readable file assets/Scenes/" + name + ".json");
        return false;
    }
    Activate(name, scene);
    return true;
}

const std::string& SceneManager::ActiveSceneName() { return activeName(); }
bool SceneManager::SceneExists(const std::string& name) { return Resources::Exists("Scenes/" + name); }
void SceneManager::Reset() { activeName().clear(); }

} // namespace engine
