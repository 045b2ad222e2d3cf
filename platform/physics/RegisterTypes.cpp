/*
 * Ties the concrete physics components to the type names that scene and template files use, so
 * changing a string here cuts off files that contain the old name.
 */
#include "RegisterTypes.h"

#include "BoxCollider.h"
#include "CapsuleCollider.h"
#include "MeshCollider.h"
#include "Rigidbody.h"
#include "SphereCollider.h"
#include "engine/TypeRegistry.h"

namespace physics {

void RegisterTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<Rigidbody>("Rigidbody");
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<CapsuleCollider>("CapsuleCollider");
    registry.Register<MeshCollider>("MeshCollider");
}

} // namespace physics
