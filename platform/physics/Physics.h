#pragma once
#include "RaycastHit.h"
#include "engine/Math.h"

#include <limits>
#include <vector>

namespace physics {

class Collider;

// Whether a query meets trigger colliders; the global choice is yes.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Queries and settings of the current world's physics.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Acceleration of every body that uses gravity; (0, -9.81, 0) in a new world.
    [[nodiscard]] static engine::Vector3 gravity();
    static void SetGravity(const engine::Vector3& value);

    // The nearest hit along the ray within maxDistance; false when none.
    static bool Raycast(const engine::Ray& ray, RaycastHit& hit, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const engine::Vector3& origin, const engine::Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first.
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(const engine::Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Colliders overlapping an oriented box, in the order they were made.
    [[nodiscard]] static std::vector<Collider*> OverlapBox(const engine::Vector3& center, const engine::Vector3& halfExtents,
                                                           const engine::Quaternion& orientation = engine::Quaternion(1, 0, 0, 0),
                                                           int layerMask = DefaultRaycastLayers,
                                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders overlapping a sphere, in the order they were made.
    [[nodiscard]] static std::vector<Collider*> OverlapSphere(const engine::Vector3& position, float radius, int layerMask = DefaultRaycastLayers,
                                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Stops (or restores) contacts between two colliders.
    static void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreCollision(const Collider& a, const Collider& b);
    // Stops (or restores) contacts between two layers (0 to 31).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Pushes moved transforms into the physics world now (queries do this themselves).
    static void SyncTransforms();
};

} // namespace physics
