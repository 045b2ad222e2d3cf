/*
 * Holds the state that ties one engine world to one Bullet world: entries for the registered
 * colliders and bodies, plus the contact pairs. Components come and go through Register and
 * Unregister, and a Rigidbody finds its scene again by serial, not by pointer. Contacts are kept
 * per pair of ids and reach the components as enter, stay and exit events. Entries refer to each
 * other by raw pointer, so one has to leave the indexes and its body's child list before it is
 * freed.
 */
#pragma once
// Internal: the Bullet world behind one engine world. Not for use outside this folder.
#include "ContactPoint.h"
#include "Physics.h"
#include "Rigidbody.h"
#include "engine/Math.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace engine {
class World;
}

namespace physics {

class Collider;
class Rigidbody;

class PhysicsScene {
public:
    // The scene of the world, made (and hooked into its fixed steps) on first use.
    [[nodiscard]] static PhysicsScene& For(engine::World& world);
    // The scene of the current world.
    [[nodiscard]] static PhysicsScene& Current();
    // The scene of a world, if it has one.
    [[nodiscard]] static PhysicsScene* Find(uint64_t serial);

    // The serial must not be 0, because Rigidbody reads a link serial of 0 as belonging to no
    // scene.
    explicit PhysicsScene(uint64_t serial);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    [[nodiscard]] uint64_t serial() const { return serial_; }

    void Register(Collider& collider);
    // Reports exits to the other sides of its contacts, then forgets it.
    void Unregister(Collider& collider, bool reportExits);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    // Brings Bullet in line with the engine objects.
    void Sync();
    // One fixed step: sync, simulate, write poses back, report contacts.
    void Step();

    [[nodiscard]] engine::Vector3 gravity() const { return gravity_; }
    void SetGravity(const engine::Vector3& g);
    void IgnoreCollision(uint64_t a, uint64_t b, bool ignore);
    [[nodiscard]] bool IsIgnored(uint64_t a, uint64_t b) const;
    void IgnoreLayerCollision(int a, int b, bool ignore);
    [[nodiscard]] bool IsLayerIgnored(int a, int b) const;

    [[nodiscard]] std::vector<RaycastHit> Raycast(const engine::Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers, bool all);
    [[nodiscard]] std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, int layerMask, QueryTriggerInteraction triggers);

    struct BodyEntry;
    struct ColliderEntry;

    // The collider behind a collision object (and the child index for a body).
    [[nodiscard]] ColliderEntry* Resolve(const btCollisionObject* object, int childIndex) const;
    [[nodiscard]] ColliderEntry* ResolveShape(const btCollisionObjectWrapper* wrapper) const;
    // Whether two colliders may touch (layers, ignored pairs, same body).
    [[nodiscard]] bool Allowed(const ColliderEntry& a, const ColliderEntry& b) const;
    [[nodiscard]] bool PassesQuery(const ColliderEntry& e, int layerMask, QueryTriggerInteraction triggers) const;

    // A standalone collider has its own collision object, while a child sits in its body's
    // compound shape. A trigger that follows a body has an owner too, so a set owner does not
    // prove the mode is Child.
    enum class Mode { Off, Standalone, Child };

    // What a shape is built from, held by value. The defaulted comparison checks every member and
    // compares floats exactly, so scales 1 and 1.0001 make different keys.
    struct ShapeKey {
        int kind = -1;
        engine::Vector3 a{0};
        engine::Vector3 scale{0};
        int direction = 0;
        uint64_t meshVersion = 0;
        bool hull = false;
        bool operator==(const ShapeKey&) const = default;
    };

    struct ColliderEntry {
        Collider* collider = nullptr;
        std::weak_ptr<const void> token;
        uint64_t id = 0;
        std::unique_ptr<btCollisionShape> shape;
        // Bullet's index-vertex array keeps pointers to the data it is given and copies nothing,
        // so the vertices and indices behind it must not move or change while a shape uses them.
        std::unique_ptr<btTriangleIndexVertexArray> meshArray;
        std::vector<btScalar> meshVertices;
        std::vector<int> meshIndices;
        ShapeKey key;
        Mode mode = Mode::Off;
        bool trigger = false;
        std::unique_ptr<btCollisionObject> object; // standalone
        BodyEntry* owner = nullptr;                // attached body (child, or a trigger that follows it)
        btTransform pose = btTransform::getIdentity();
        bool posed = false;
        bool moved = false;
        int layer = 0;
    };

    struct BodyEntry {
        Rigidbody* rb = nullptr;
        std::weak_ptr<const void> token;
        uint64_t id = 0;
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btRigidBody> body;
        std::vector<ColliderEntry*> children;
        bool structureDirty = false;
        bool kinematic = false;
        float mass = -1;
        float drag = -1;
        float angularDrag = -1;
        RigidbodyConstraints constraints = RigidbodyConstraints::None;
        // None is both the starting value of constraints and a valid setting, so the value alone
        // cannot tell whether any were applied.
        bool constraintsSet = false;
        engine::Vector3 lastPosition{0};
        engine::Quaternion lastRotation{1, 0, 0, 0};
        btVector3 preVelocity{0, 0, 0};
    };

private:
    // A collider pointer that may outlive its collider. Get checks the token first and gives null
    // once it has expired, so use Get and not the raw pointer wherever a component may have been
    // destroyed meanwhile.
    struct Ref {
        Collider* collider = nullptr;
        std::weak_ptr<const void> token;
        [[nodiscard]] Collider* Get() const { return token.expired() ? nullptr : collider; }
    };
    struct Pair {
        Ref a;
        Ref b;
        bool trigger = false;
        float minDistance = 0;
        std::vector<ContactPoint> points; // normals towards a
    };
    using PairKey = std::pair<uint64_t, uint64_t>;
    enum class EventKind { Enter, Stay, Exit };
    struct Event {
        EventKind kind;
        Pair pair;
    };

    [[nodiscard]] ColliderEntry* FindEntry(const Collider* c) const;
    [[nodiscard]] BodyEntry* FindEntry(const Rigidbody* rb) const;
    void SyncBodies();
    void SyncColliders();
    void SyncBodyState(BodyEntry& b);
    void CreateBody(BodyEntry& b);
    void RemoveBody(BodyEntry& b);
    void RebuildCompound(BodyEntry& b);
    void UpdateMassProperties(BodyEntry& b);
    void Detach(ColliderEntry& e);
    void Attach(ColliderEntry& e, Mode mode, BodyEntry* owner);
    bool BuildShape(ColliderEntry& e, const ShapeKey& key);
    [[nodiscard]] ShapeKey KeyOf(Collider& c) const;
    void UpdatePose(ColliderEntry& e);
    void WriteBack();
    void GatherContacts(std::map<PairKey, Pair>& current) const;
    void Dispatch(std::vector<Event>& events);
    void Deliver(EventKind kind, const Pair& pair, bool toA);
    [[nodiscard]] engine::Vector3 VelocityOf(const ColliderEntry* e) const;

    uint64_t serial_;
    engine::Vector3 gravity_{0, -9.81f, 0};
    // Pairs compare in order, so (3, 7) and (7, 3) are different keys; inserting and looking up
    // must agree on the order.
    std::set<PairKey> ignoredPairs_;
    // One row of 32 bits per layer, one bit for each other layer, so layer numbers must stay
    // within 0 to 31.
    uint32_t ignoredLayers_[32] = {};

    // Members are destroyed in reverse order. The world holds plain pointers to the four objects
    // before it, so it has to stay declared after them.
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    // Entries are allocated one by one, so their addresses survive growth of the vector, and the
    // raw pointers in the indexes, owner and children stay valid until the entry itself is erased.
    std::vector<std::unique_ptr<ColliderEntry>> colliders_;
    std::unordered_map<const Collider*, ColliderEntry*> colliderIndex_;
    std::vector<std::unique_ptr<BodyEntry>> bodies_;
    std::unordered_map<const Rigidbody*, BodyEntry*> bodyIndex_;
    std::map<PairKey, Pair> pairs_;
    std::unordered_map<uint64_t, ColliderEntry*> entryById_;
};

} // namespace physics
