#pragma once
#include "GameObject.h"
#include "LoadContext.h"
#include "Template.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Builds objects from scene and template descriptions, and copies live
// objects. The results are in the world but not yet awake: the caller
// places them, then calls World::Awaken. A broken object is reported once
// and left out, with its children; the rest of the file still loads.
class ObjectBuilder {
public:
    // Every root object of a scene file's "objects" list.
    static std::vector<GameObject*> BuildScene(const nlohmann::json& scene, const std::string& file);
    // The template's root object, or nullptr when it is broken.
    static GameObject* BuildTemplate(const Template& t);
    // A copy of a live object and its children; references into the copied
    // hierarchy point at the copies.
    static GameObject* Copy(const GameObject& original);
};

} // namespace engine
