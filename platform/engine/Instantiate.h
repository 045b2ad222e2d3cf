#pragma once
#include "GameObject.h"
#include "Math.h"
#include "Template.h"

#include <memory>

namespace engine {

// Copies of templates and of live objects, named as the original plus " (Clone)".
// The copy's Awake and OnEnable run inside the call.
GameObject* Instantiate(const std::shared_ptr<const Template>& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const std::shared_ptr<const Template>& original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr);

// Destroys at the end of the frame (or after a delay in game time); reads as destroyed at once.
void Destroy(Object* object, float delaySeconds = 0);
void DontDestroyOnLoad(GameObject* object);

} // namespace engine
