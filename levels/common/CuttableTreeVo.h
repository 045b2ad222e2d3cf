#pragma once
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Transform.h"
#include "physics/Collider.h"
#include "physics/Rigidbody.h"

#include <memory>
#include <vector>

namespace levels {

// One standing tree: its health, where the arm grabs it, and the wood pieces the saw knocks off.
struct CuttableTreeVo {
    float MaxHealth = 100;
    float CurrentHealth = 100;
    bool IsDead = false;
    engine::Handle<engine::Transform> Transform;
    engine::Handle<engine::Transform> MachineConnectionTransform;
    std::vector<engine::Handle<physics::Rigidbody>> DestructedWoodRigidbodies;
    std::vector<engine::Handle<physics::Collider>> DestructedWoodColliders;
    engine::Handle<engine::GameObject> DestructedWoodPatch;

    template <class F> static void Fields(F& f) {
        f.Field("MaxHealth", &CuttableTreeVo::MaxHealth);
        f.Field("CurrentHealth", &CuttableTreeVo::CurrentHealth);
        f.Field("IsDead", &CuttableTreeVo::IsDead);
        f.Field("Transform", &CuttableTreeVo::Transform);
        f.Field("MachineConnectionTransform", &CuttableTreeVo::MachineConnectionTransform);
        f.Field("DestructedWoodRigidbodies", &CuttableTreeVo::DestructedWoodRigidbodies);
        f.Field("DestructedWoodColliders", &CuttableTreeVo::DestructedWoodColliders);
        f.Field("DestructedWoodPatch", &CuttableTreeVo::DestructedWoodPatch);
    }
};

// The standing trees as the level model keeps them; the arm reads the same list.
using CuttableTreeList = std::vector<std::shared_ptr<CuttableTreeVo>>;

} // namespace levels
