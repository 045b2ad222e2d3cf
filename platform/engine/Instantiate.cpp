/*
 * Copies templates and live objects and puts the copies in place before their hooks run. Each
 * overload checks its source, logs an error and returns null if it is unusable, has ObjectBuilder
 * build the copy and passes it to Finish. Destroy and DontDestroyOnLoad hand over to the current
 * World.
 */
#include "Instantiate.h"

#include "Log.h"
#include "ObjectBuilder.h"
#include "World.h"

namespace engine {
namespace {

// The order matters: Awaken comes last so that the hooks see the final name, parent and pose, and
// the pose is set after parenting so that the change of parent cannot alter it. A null parent,
// position or rotation leaves what the builder made.
GameObject* Finish(GameObject* copy, Transform* parent, bool worldStays, const Vector3* position, const Quaternion* rotation) {
    if (copy == nullptr) return nullptr;
    copy->name += " (Clone)";
    if (parent != nullptr) copy->transform()->SetParent(parent, worldStays);
    if (position != nullptr) copy->transform()->SetPosition(*position);
    if (rotation != nullptr) copy->transform()->SetRotation(*rotation);
    World::Current().Awaken({copy});
    return copy;
}

} // namespace

GameObject* Instantiate(const std::shared_ptr<const Template>& original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("Instantiate: the template is missing");
        return nullptr;
    }
    return Finish(ObjectBuilder::BuildTemplate(*original), parent, worldPositionStays, nullptr, nullptr);
}

GameObject* Instantiate(const std::shared_ptr<const Template>& original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    if (!original) {
        Log::Error("Instantiate: the template is missing");
        return nullptr;
    }
    // Finish uses the two addresses before it returns, so pointing at the caller's arguments is
    // enough.
    return Finish(ObjectBuilder::BuildTemplate(*original), parent, false, &position, &rotation);
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    // An object can be marked destroyed while its memory still exists, so a plain null test would
    // not do here.
    if (!IsAlive(original)) {
        Log::Error("Instantiate: the object to copy is missing or destroyed");
        return nullptr;
    }
    return Finish(ObjectBuilder::Copy(*original), parent, worldPositionStays, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    if (!IsAlive(original)) {
        Log::Error("Instantiate: the object to copy is missing or destroyed");
        return nullptr;
    }
    return Finish(ObjectBuilder::Copy(*original), parent, false, &position, &rotation);
}

void Destroy(Object* object, float delaySeconds) { World::Current().Destroy(object, delaySeconds); }
void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }

} // namespace engine
