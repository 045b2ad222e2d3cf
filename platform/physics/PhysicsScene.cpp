/*
 * Mirrors the engine's bodies and colliders into a Bullet world and sends contacts back as events.
 * Registration only records an entry; Sync, run by each step and query, then creates, rebuilds or
 * moves the Bullet objects. Step syncs, simulates, writes poses back, compares the contacts with
 * those kept in pairs_ from the step before, and calls handlers last, because they may destroy
 * objects. Bullet's user pointers lead back to the entries, so an entry must keep its address
 * while its Bullet object exists.
 */
#include "PhysicsScene.h"

#include "BoxCollider.h"
#include "CapsuleCollider.h"
#include "Collider.h"
#include "Collision.h"
#include "IContactHandler.h"
#include "MeshCollider.h"
#include "Rigidbody.h"
#include "SphereCollider.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include <algorithm>
#include <cmath>

namespace physics {
namespace {

// Stored as the user index of a Bullet object. It tells Resolve whether the user pointer is a
// ColliderEntry or a BodyEntry, so index and pointer must be set to match.
constexpr int kColliderTag = 1;
constexpr int kBodyTag = 2;
// A new contact needs the shapes to touch; a known one lasts until they part by
// more than this, so resting bodies do not flicker between enter and exit.
constexpr float kEnterDistance = 0.001f;
// A gap of 0.01 starts no contact, being above 0.001, but keeps a known one, being below 0.02.
constexpr float kKeepDistance = 0.02f;

std::map<uint64_t, std::unique_ptr<PhysicsScene>>& Scenes() {
    static std::map<uint64_t, std::unique_ptr<PhysicsScene>> scenes;
    return scenes;
}

btVector3 ToBt(const engine::Vector3& v) { return {v.x, v.y, v.z}; }
engine::Vector3 ToEngine(const btVector3& v) { return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())}; }
btQuaternion ToBt(const engine::Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
// engine::Quaternion is built with w first and btQuaternion with w last; a mix-up would compile
// and give wrong rotations.
engine::Quaternion ToEngine(const btQuaternion& q) {
    return {static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z())};
}

engine::Vector3 Abs(const engine::Vector3& v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

// World pose of a collider's shape: the object's pose moved by its scaled centre.
btTransform ColliderPose(const Collider& c) {
    const engine::Transform* t = c.transform();
    return btTransform(ToBt(t->rotation()), ToBt(t->TransformPoint(c.center)));
}

// Scale has no place in this pose; BuildShape works it into the shapes instead.
btTransform BodyPose(const Rigidbody& rb) {
    const engine::Transform* t = rb.transform();
    return btTransform(ToBt(t->rotation()), ToBt(t->position()));
}

// Rules for contacts between shapes, applied per contact point so that a body's
// children can be told apart.
struct Dispatcher : btCollisionDispatcher {
    Dispatcher(btCollisionConfiguration* configuration, PhysicsScene* owner) : btCollisionDispatcher(configuration), scene(owner) {}
    // The near callback is a plain function and captures nothing, so it reaches the scene through
    // its dispatcher.
    PhysicsScene* scene;
};

// Empties the contacts of a rejected pair. Otherwise points from before a rule changed would still
// be gathered as a touch.
void ClearManifolds(btBroadphasePair& pair) {
    if (pair.m_algorithm == nullptr) return;
    btManifoldArray manifolds;
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
}

// Bullet calls this for each broadphase pair. Two standalone colliders are judged once, before the
// narrow phase. When a body takes part, only the contact points tell which child touched, so the
// points are made first and the forbidden ones removed before the solver sees them.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto& scene = *static_cast<Dispatcher&>(dispatcher).scene;
    auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const bool body0 = o0->getUserIndex() == kBodyTag;
    const bool body1 = o1->getUserIndex() == kBodyTag;
    if (!body0 && !body1) {
        const auto* a = scene.Resolve(o0, -1);
        const auto* b = scene.Resolve(o1, -1);
        if (a == nullptr || b == nullptr || !scene.Allowed(*a, *b)) {
            ClearManifolds(pair);
            return;
        }
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    if ((!body0 && !body1) || pair.m_algorithm == nullptr) return;
    btManifoldArray manifolds;
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int m = 0; m < manifolds.size(); ++m) {
        btPersistentManifold* manifold = manifolds[m];
        // Runs backwards because removeContactPoint fills the gap with the last point; a forward
        // loop would skip that one.
        for (int j = manifold->getNumContacts() - 1; j >= 0; --j) {
            const btManifoldPoint& p = manifold->getContactPoint(j);
            const auto* a = scene.Resolve(manifold->getBody0(), p.m_index0);
            const auto* b = scene.Resolve(manifold->getBody1(), p.m_index1);
            if (a == nullptr || b == nullptr || !scene.Allowed(*a, *b)) manifold->removeContactPoint(j);
        }
    }
}

// Drag as a fraction of speed lost per second, for Bullet's damping.
float Damping(float drag, float dt) {
    if (drag <= 0) return 0;
    // Bullet multiplies velocity by (1 - damping)^dt in a step, so this result makes the factor
    // per step 1 / (1 + drag * dt). Drag 1 at dt 0.02 gives kept 0.9804, to the 50th power about
    // 0.372, hence a damping of about 0.628.
    const float kept = 1.0f / (1.0f + drag * dt);
    return std::clamp(1.0f - std::pow(kept, 1.0f / dt), 0.0f, 1.0f);
}

bool Has(RigidbodyConstraints all, RigidbodyConstraints flag) { return (all & flag) == flag; }

} // namespace

// ---- registry --------------------------------------------------------------

PhysicsScene& PhysicsScene::For(engine::World& world) {
    auto& scenes = Scenes();
    const uint64_t serial = world.serial();
    if (auto it = scenes.find(serial); it != scenes.end()) return *it->second;
    // Only one world lives at a time: the scenes of older worlds are dead.
    for (auto it = scenes.begin(); it != scenes.end();) {
        // Taken out of the map before it is destroyed, so that Find does not answer a scene whose
        // destructor is running.
        auto dead = std::move(it->second);
        it = scenes.erase(it);
        dead.reset();
    }
    auto scene = std::make_unique<PhysicsScene>(serial);
    PhysicsScene& ref = *scene;
    scenes.emplace(serial, std::move(scene));
    // The hook holds the serial and not a pointer: once the scene is gone, Find answers null and
    // nothing happens.
    world.AddPhaseHook(engine::Phase::Physics, [serial] {
        if (PhysicsScene* s = Find(serial)) s->Step();
    });
    return ref;
}

PhysicsScene& PhysicsScene::Current() { return For(engine::World::Current()); }

// Creates nothing, unlike For, which suits teardown: a collider that dies after its scene gets
// null instead of a new scene.
PhysicsScene* PhysicsScene::Find(uint64_t serial) {
    auto& scenes = Scenes();
    auto it = scenes.find(serial);
    return it == scenes.end() ? nullptr : it->second.get();
}

PhysicsScene::PhysicsScene(uint64_t serial) : serial_(serial) {
    // The Bullet world keeps plain pointers to these parts, so they are made before it and must
    // outlive it.
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<Dispatcher>(configuration_.get(), this);
    dispatcher_->setNearCallback(NearCallback);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get());
    world_->setGravity(ToBt(gravity_));
}

PhysicsScene::~PhysicsScene() {
    // Objects leave the Bullet world while both still exist, and the links of living components
    // are reset so that they no longer refer to this scene. An expired token means that the
    // component's memory is gone and must not be touched.
    for (auto& b : bodies_) {
        if (b->body) world_->removeRigidBody(b->body.get());
        if (!b->token.expired()) b->rb->link_ = Rigidbody::Link();
    }
    for (auto& e : colliders_) {
        if (e->object) world_->removeCollisionObject(e->object.get());
        if (!e->token.expired()) e->collider->link_.serial = 0;
    }
    // Compounds point at the shapes held by the collider entries, so the bodies go first.
    bodies_.clear();
    colliders_.clear();
}

// ---- registration -------------------------------------------------------------

PhysicsScene::ColliderEntry* PhysicsScene::FindEntry(const Collider* c) const {
    auto it = colliderIndex_.find(c);
    return it == colliderIndex_.end() ? nullptr : it->second;
}

PhysicsScene::BodyEntry* PhysicsScene::FindEntry(const Rigidbody* rb) const {
    auto it = bodyIndex_.find(rb);
    return it == bodyIndex_.end() ? nullptr : it->second;
}

// Records the collider only; its shape and Bullet object come with the next Sync. A collider that
// is already present keeps its entry.
void PhysicsScene::Register(Collider& collider) {
    collider.link_.serial = serial_;
    if (FindEntry(&collider) != nullptr) return;
    auto e = std::make_unique<ColliderEntry>();
    e->collider = &collider;
    // Lets later passes find out that the collider is gone before they follow the raw pointer.
    e->token = collider.LifetimeToken();
    e->id = collider.GetInstanceID();
    colliderIndex_[&collider] = e.get();
    entryById_[e->id] = e.get();
    colliders_.push_back(std::move(e));
}

// Takes out the collider's pairs, reports their exits on request, then drops the entry. The
// collider's destructor passes false, since handlers must not be given a half-destroyed object.
void PhysicsScene::Unregister(Collider& collider, bool reportExits) {
    // Cleared first, so that an OnDestroy reached from one of the handlers below returns at once
    // instead of entering here again.
    collider.link_.serial = 0;
    const uint64_t id = collider.GetInstanceID();
    // Exits go out before the entry goes, while the collider is still in memory.
    std::vector<Pair> leaving;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.first == id || it->first.second == id) {
            // Moved out of pairs_ before any handler runs, because a nested call may change pairs_
            // and must not report the same exit twice.
            leaving.push_back(std::move(it->second));
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    if (reportExits)
        for (const Pair& p : leaving) {
            Deliver(EventKind::Exit, p, true);
            Deliver(EventKind::Exit, p, false);
        }
    ColliderEntry* e = FindEntry(&collider); // handlers may have changed the lists
    if (e == nullptr) return;
    // Bullet has to let go of the object before the entry that owns it is erased.
    Detach(*e);
    colliderIndex_.erase(&collider);
    entryById_.erase(id);
    colliders_.erase(std::find_if(colliders_.begin(), colliders_.end(), [e](const auto& p) { return p.get() == e; }));
}

void PhysicsScene::Register(Rigidbody& body) {
    body.link_.serial = serial_;
    if (FindEntry(&body) != nullptr) return;
    auto b = std::make_unique<BodyEntry>();
    b->rb = &body;
    b->token = body.LifetimeToken();
    b->id = body.GetInstanceID();
    bodyIndex_[&body] = b.get();
    bodies_.push_back(std::move(b));
}

// Colliders of this body are released by RemoveBody; the next Sync attaches the live ones to
// another body or as standalone objects.
void PhysicsScene::Unregister(Rigidbody& body) {
    body.link_.serial = 0;
    BodyEntry* b = FindEntry(&body);
    if (b == nullptr) return;
    RemoveBody(*b);
    bodyIndex_.erase(&body);
    bodies_.erase(std::find_if(bodies_.begin(), bodies_.end(), [b](const auto& p) { return p.get() == b; }));
}

// ---- sync ---------------------------------------------------------------------

void PhysicsScene::Sync() {
    // The order matters: SyncColliders looks for owners that already have a Bullet body, and
    // SyncBodyState builds the compound from the children attached there.
    SyncBodies();
    SyncColliders();
    for (auto& b : bodies_)
        if (b->body) SyncBodyState(*b);
}

void PhysicsScene::SyncBodies() {
    for (auto& b : bodies_) {
        const Rigidbody* rb = b->rb;
        // The token is tested first, because rb may point to freed memory once it has expired.
        const bool live = !b->token.expired() && !rb->IsDestroyed() && rb->gameObject()->activeInHierarchy();
        // Deactivating an object drops its Bullet body together with the velocity; a body made
        // later does not resume it.
        if (!live && b->body) RemoveBody(*b);
        if (live && !b->body) CreateBody(*b);
    }
}

// Builds the body with an empty compound and provisional inertia. The cached values are set to
// stale ones, which makes SyncBodyState apply mass, drag and constraints later in the same Sync.
void PhysicsScene::CreateBody(BodyEntry& b) {
    Rigidbody& rb = *b.rb;
    b.compound = std::make_unique<btCompoundShape>();
    // No motion state is passed; SyncBodyState and WriteBack carry the poses across.
    btRigidBody::btRigidBodyConstructionInfo info(rb.SafeMass(), nullptr, b.compound.get(), btVector3(1, 1, 1));
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(kBodyTag);
    // Gravity is set per body, by its own flag.
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.body->setWorldTransform(BodyPose(rb));
    // The construction info starts at the origin, so without this the first placement would look
    // like a jump from there.
    b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
    b.kinematic = !rb.isKinematic; // forces the first state update
    b.mass = -1;
    b.drag = b.angularDrag = -1;
    b.constraintsSet = false;
    b.lastPosition = rb.transform()->position();
    b.lastRotation = rb.transform()->rotation();
    b.structureDirty = true;
    world_->addRigidBody(b.body.get());
    rb.link_.body = b.body.get();
}

// Solid children are released here without Detach, which would edit the list being walked.
// Triggers that follow the body are not in that list, so a second loop finds them by their owner.
void PhysicsScene::RemoveBody(BodyEntry& b) {
    for (ColliderEntry* child : b.children) {
        child->mode = Mode::Off;
        child->owner = nullptr;
    }
    b.children.clear();
    for (auto& e : colliders_)
        if (e->owner == &b) Detach(*e);
    if (b.body) {
        world_->removeRigidBody(b.body.get());
        if (!b.token.expired()) {
            Rigidbody::Link& link = b.rb->link_;
            link.body = nullptr;
            // Pending changes are dropped too, so that they do not act on a body made later.
            link.velocity = link.angularVelocity = link.force = link.torque = engine::Vector3(0);
        }
    }
    b.body.reset();
    b.compound.reset();
}

void PhysicsScene::SyncColliders() {
    for (size_t i = 0; i < colliders_.size(); ++i) {
        ColliderEntry& e = *colliders_[i];
        Collider& c = *e.collider;
        const bool live = !e.token.expired() && !c.IsDestroyed() && c.enabled() && c.gameObject()->activeInHierarchy();
        // The nearest Rigidbody counts, and only while it has a Bullet body; none further up is
        // tried.
        BodyEntry* owner = nullptr;
        if (live)
            if (Rigidbody* rb = c.GetComponentInParent<Rigidbody>())
                if (BodyEntry* b = FindEntry(rb); b != nullptr && b->body) owner = b;
        Mode mode = Mode::Off;
        if (live) {
            const ShapeKey key = KeyOf(c);
            // Detach comes before the rebuild: a standalone object must leave the world while its
            // shape still exists, and a body must learn that its compound is out of date. A
            // collider without a shape is tried again on each Sync.
            if (!e.shape || !(key == e.key)) {
                Detach(e);
                BuildShape(e, key);
            }
            // A trigger stays outside the compound even under a body, because Bullet switches
            // contact response off per object and not per child. It keeps its owner in order to
            // follow it. A solid collider without a body becomes a standalone static object.
            if (e.shape) mode = (c.isTrigger || owner == nullptr) ? Mode::Standalone : Mode::Child;
        }
        // A rebuild above has left e.mode at Off, so a collider with a new shape is attached again
        // here as well.
        if (mode != e.mode || owner != e.owner || (mode != Mode::Off && c.isTrigger != e.trigger)) {
            Detach(e);
            e.trigger = c.isTrigger;
            Attach(e, mode, owner);
        }
        // Kept within 0 to 31 because the layer serves as a bit position: 33 becomes 1.
        e.layer = c.gameObject()->layer & 31;
        if (e.mode != Mode::Off) UpdatePose(e);
    }
}

// Gathers values whose change calls for a new shape; SyncColliders compares them with the key the
// present shape was built from. The object's position and rotation are left out, as UpdatePose
// handles them.
PhysicsScene::ShapeKey PhysicsScene::KeyOf(Collider& c) const {
    ShapeKey key;
    key.scale = Abs(c.transform()->lossyScale());
    if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
        key.kind = 0;
        key.a = box->size;
    } else if (auto* sphere = dynamic_cast<SphereCollider*>(&c)) {
        key.kind = 1;
        key.a = engine::Vector3(sphere->radius, 0, 0);
    } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(&c)) {
        key.kind = 2;
        key.a = engine::Vector3(capsule->radius, capsule->height, 0);
        key.direction = capsule->direction;
    } else if (auto* mesh = dynamic_cast<MeshCollider*>(&c)) {
        key.kind = 3;
        // Asked before the version is read: fetching a mesh raises the version, and a key with the
        // old one would cause a needless second build.
        mesh->EnsureMesh();
        key.meshVersion = mesh->meshVersion();
        // Bullet moves only hulls; a mesh under a simulated body becomes one.
        const Rigidbody* rb = c.GetComponentInParent<Rigidbody>();
        key.hull = mesh->convex || (rb != nullptr && !rb->isKinematic);
    }
    return key;
}

// Replaces the entry's shape with one made from the key. Answers false and leaves no shape when a
// mesh has no vertices or no usable triangle.
bool PhysicsScene::BuildShape(ColliderEntry& e, const ShapeKey& key) {
    // Shape, then index array, then vectors: each points into the next, since Bullet does not copy
    // mesh data.
    e.shape.reset();
    e.meshArray.reset();
    e.meshVertices.clear();
    e.meshIndices.clear();
    e.key = key;
    const engine::Vector3 s = key.scale;
    switch (key.kind) {
    case 0: {
        // Size (1, 0, 2) at scale 1 gives halves of 0.5, 0.005 and 1, so a flat box keeps some
        // thickness.
        const engine::Vector3 half = glm::max(Abs(key.a * s) * 0.5f, engine::Vector3(0.005f));
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        // The margin stays within half of the thinnest side: with a half extent of 0.005 it is
        // 0.0025 instead of 0.04.
        box->setMargin(std::min<btScalar>(0.04, std::min({half.x, half.y, half.z}) * 0.5f));
        e.shape = std::move(box);
        break;
    }
    case 1:
        // A sphere shape cannot be stretched, so the largest scale decides: radius 0.5 at scale
        // (1, 3, 2) gives 1.5.
        e.shape = std::make_unique<btSphereShape>(std::max(0.001f, std::abs(key.a.x) * std::max({s.x, s.y, s.z})));
        break;
    case 2: {
        const int axis = std::clamp(key.direction, 0, 2);
        const float along = s[axis];
        const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
        const float r = std::max(0.001f, std::abs(key.a.x) * across);
        // Bullet measures a capsule's height between the centres of its caps, so the diameter
        // comes off: height 2 and radius 0.5 leave 1. A height below the diameter leaves 0, in
        // effect a sphere.
        const float segment = std::max(0.0f, std::abs(key.a.y) * along - 2 * r);
        if (axis == 0)
            e.shape = std::make_unique<btCapsuleShapeX>(r, segment);
        else if (axis == 1)
            e.shape = std::make_unique<btCapsuleShape>(r, segment);
        else
            e.shape = std::make_unique<btCapsuleShapeZ>(r, segment);
        break;
    }
    case 3: {
        const auto& mesh = static_cast<MeshCollider&>(*e.collider);
        if (mesh.vertices().empty()) break;
        // The pose sits at the centre; the vertices stay where the object has them.
        const engine::Vector3 off = mesh.center * s;
        // Fewer than three indices make no triangle, so the hull of the vertices is used then too.
        const bool triangles = !key.hull && mesh.triangles().size() >= 3;
        if (!triangles) {
            auto hull = std::make_unique<btConvexHullShape>();
            // The false puts off the bounds update, which recalcLocalAabb then does once for all
            // points.
            for (const auto& v : mesh.vertices()) hull->addPoint(ToBt(v * s - off), false);
            hull->recalcLocalAabb();
            e.shape = std::move(hull);
            break;
        }
        for (const auto& v : mesh.vertices()) {
            const engine::Vector3 p = v * s - off;
            e.meshVertices.insert(e.meshVertices.end(), {p.x, p.y, p.z});
        }
        const int count = static_cast<int>(mesh.vertices().size());
        // Indices after the last full triple are ignored: with 7 of them the loop ends after two
        // triangles.
        for (size_t i = 0; i + 2 < mesh.triangles().size(); i += 3) {
            const int a = mesh.triangles()[i], b = mesh.triangles()[i + 1], c = mesh.triangles()[i + 2];
            // A bad index would make Bullet read outside the vertex data, so the whole triangle is
            // dropped.
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
            e.meshIndices.insert(e.meshIndices.end(), {a, b, c});
        }
        if (e.meshIndices.empty()) break;
        // Bullet keeps these data pointers, so neither vector may change while the shape lives.
        e.meshArray = std::make_unique<btTriangleIndexVertexArray>(static_cast<int>(e.meshIndices.size() / 3), e.meshIndices.data(),
                                                                   static_cast<int>(3 * sizeof(int)), count, e.meshVertices.data(),
                                                                   static_cast<int>(3 * sizeof(btScalar)));
        e.shape = std::make_unique<btBvhTriangleMeshShape>(e.meshArray.get(), true);
        break;
    }
    default:
        break;
    }
    // ResolveShape reads this to tell which child of a compound was met.
    if (e.shape) e.shape->setUserPointer(&e);
    return e.shape != nullptr;
}

// Leaves the entry Off, ownerless and unposed, but keeps its shape for a later Attach. Only a
// child marks its owner for a rebuild, as a trigger is not part of the compound.
void PhysicsScene::Detach(ColliderEntry& e) {
    if (e.mode == Mode::Standalone && e.object) {
        world_->removeCollisionObject(e.object.get());
        e.object.reset();
    }
    if (e.mode == Mode::Child && e.owner != nullptr) {
        auto& list = e.owner->children;
        list.erase(std::remove(list.begin(), list.end(), &e), list.end());
        e.owner->structureDirty = true;
    }
    e.mode = Mode::Off;
    e.owner = nullptr;
    e.posed = false;
}

// Expects a detached entry, with a shape unless the mode is Off. A child merely joins its owner's
// list here; RebuildCompound adds the shape later in the same Sync.
void PhysicsScene::Attach(ColliderEntry& e, Mode mode, BodyEntry* owner) {
    e.mode = mode;
    e.owner = owner;
    e.posed = false;
    if (mode == Mode::Standalone) {
        e.object = std::make_unique<btCollisionObject>();
        e.object->setCollisionShape(e.shape.get());
        e.object->setUserPointer(&e);
        e.object->setUserIndex(kColliderTag);
        // Posed here, so that the UpdatePose which follows finds no change and does not take the
        // first placement for movement.
        e.pose = ColliderPose(*e.collider);
        e.posed = true;
        e.object->setWorldTransform(e.pose);
        if (e.trigger) {
            e.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            // Always active, so sleeping bodies inside keep reporting.
            e.object->setActivationState(DISABLE_DEACTIVATION);
            // The mask takes in every group, so static colliders can meet a trigger; among
            // themselves they are kept apart by their own mask below.
            world_->addCollisionObject(e.object.get(), btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::AllFilter);
        } else {
            e.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            world_->addCollisionObject(e.object.get(), btBroadphaseProxy::StaticFilter,
                                       btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            // Bullet skips the narrow phase for a pair in which neither side is active, so a
            // sleeping body resting on this collider costs little.
            e.object->setActivationState(ISLAND_SLEEPING);
        }
    } else if (mode == Mode::Child) {
        owner->children.push_back(&e);
        owner->structureDirty = true;
    }
}

// Passes a pose on to Bullet only when it differs from the cached one. Standalone colliders are
// compared in world space and children in their body's frame, so for a child it is movement
// against the body that counts.
void PhysicsScene::UpdatePose(ColliderEntry& e) {
    const btTransform world = ColliderPose(*e.collider);
    if (e.mode == Mode::Standalone) {
        if (e.posed && world == e.pose) return;
        // Only a change after the first pose counts. GatherContacts uses this to leave out
        // triggers among colliders that have stood still.
        if (e.posed) e.moved = true;
        e.pose = world;
        e.posed = true;
        e.object->setWorldTransform(world);
        // Queries search the broadphase between steps, so the box has to follow at once.
        world_->updateSingleAabb(e.object.get());
        return;
    }
    // With an unrotated body at x 10 and the collider at x 12, the local x is 2.
    const btTransform local = BodyPose(*e.owner->rb).inverse() * world;
    if (e.posed && local == e.pose) return;
    e.pose = local;
    e.posed = true;
    // The compound no longer matches the children list, so an index into it could be wrong;
    // RebuildCompound will use the pose just stored.
    if (e.owner->structureDirty) return;
    const auto& list = e.owner->children;
    const int index = static_cast<int>(std::find(list.begin(), list.end(), &e) - list.begin());
    e.owner->compound->updateChildTransform(index, local, true);
    world_->updateSingleAabb(e.owner->body.get());
}

// Refills the compound in the order of b.children. Resolve depends on that order, because it uses
// Bullet's child index as an index into the list.
void PhysicsScene::RebuildCompound(BodyEntry& b) {
    btCompoundShape& compound = *b.compound;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    for (ColliderEntry* child : b.children) {
        if (!child->posed) {
            child->pose = BodyPose(*b.rb).inverse() * ColliderPose(*child->collider);
            child->posed = true;
        }
        compound.addChildShape(child->pose, child->shape.get());
    }
    // Old contact caches refer to the previous children.
    if (b.body->getBroadphaseHandle() != nullptr)
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(b.body->getBroadphaseHandle(), dispatcher_.get());
    b.structureDirty = false;
    b.mass = -1; // inertia follows the shape
}

// Takes the body out of the world and adds it again, because Bullet chooses the filter group at
// that moment, and with it whether the body meets static objects.
void PhysicsScene::UpdateMassProperties(BodyEntry& b) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    world_->removeRigidBody(&body);
    if (rb.isKinematic) {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet reads zero mass as immovable, so contacts do not push a kinematic body.
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        const float mass = rb.SafeMass();
        btVector3 inertia(0, 0, 0);
        if (b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(mass, inertia);
        // Bullet reads zero inertia as unable to turn, which would be the lot of a body without
        // shapes; mass 2 gets 0.2 per axis instead.
        if (inertia.isZero()) inertia.setValue(mass * 0.1f, mass * 0.1f, mass * 0.1f);
        body.setMassProps(mass, inertia);
        // Forced, because setActivationState would not take a formerly kinematic body out of
        // DISABLE_DEACTIVATION.
        body.forceActivationState(rb.link_.sleeping ? ISLAND_SLEEPING : ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
    body.updateInertiaTensor();
    world_->addRigidBody(&body);
    b.kinematic = rb.isKinematic;
    // The raw mass is kept and not the SafeMass used above, since SyncBodyState compares this with
    // the raw value.
    b.mass = rb.mass;
}

// Brings one body up to date: structure, mass, drag, constraints and gravity, then the pose, then
// pending velocities and forces. The compound comes before the mass because its shapes decide the
// inertia.
void PhysicsScene::SyncBodyState(BodyEntry& b) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    if (b.structureDirty) RebuildCompound(b);
    if (b.kinematic != rb.isKinematic || b.mass != rb.mass) UpdateMassProperties(b);
    if (b.drag != rb.drag || b.angularDrag != rb.angularDrag) {
        const float dt = engine::Time::fixedDeltaTime();
        body.setDamping(Damping(rb.drag, dt), Damping(rb.angularDrag, dt));
        b.drag = rb.drag;
        b.angularDrag = rb.angularDrag;
    }
    if (!b.constraintsSet || b.constraints != rb.constraints) {
        using C = RigidbodyConstraints;
        const C c = rb.constraints;
        // A factor of 0 stops movement along that axis and 1 lets it through.
        body.setLinearFactor(btVector3(Has(c, C::FreezePositionX) ? 0 : 1, Has(c, C::FreezePositionY) ? 0 : 1, Has(c, C::FreezePositionZ) ? 0 : 1));
        body.setAngularFactor(btVector3(Has(c, C::FreezeRotationX) ? 0 : 1, Has(c, C::FreezeRotationY) ? 0 : 1, Has(c, C::FreezeRotationZ) ? 0 : 1));
        b.constraints = c;
        b.constraintsSet = true;
    }
    // Set on each Sync, which is how a changed gravity_, useGravity or isKinematic reaches a body
    // that ignores world gravity.
    body.setGravity(rb.useGravity && !rb.isKinematic ? ToBt(gravity_) : btVector3(0, 0, 0));

    // Moves asked for by the body land on its transform first.
    Rigidbody::Link& link = rb.link_;
    engine::Transform* t = rb.transform();
    if (link.hasMovePosition) t->SetPosition(link.movePosition);
    if (link.hasMoveRotation) t->SetRotation(link.moveRotation);
    // Kept apart from written below: a move to the place where a simulated body already is changes
    // no position but still wakes it.
    const bool moveAsked = link.hasMovePosition || link.hasMoveRotation;
    link.hasMovePosition = link.hasMoveRotation = false;

    const engine::Vector3 position = t->position();
    const engine::Quaternion rotation = t->rotation();
    // WriteBack stores the pose it wrote, so a difference here means that something else has moved
    // the transform.
    const bool written = position != b.lastPosition || rotation != b.lastRotation;
    const btTransform pose(ToBt(rotation), ToBt(position));
    if (rb.isKinematic) {
        // Bullet derives the sweep velocity from the previous pose.
        body.setWorldTransform(pose);
    } else if (written || moveAsked) {
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        body.activate(true);
    }
    if (written || moveAsked) world_->updateSingleAabb(&body);
    b.lastPosition = position;
    b.lastRotation = rotation;

    if (!rb.isKinematic) {
        // These are amounts to add and not velocities to take over: a body moving at 3 with 2
        // pending goes on at 5. Zero amounts are passed over so that a sleeping body is not woken.
        if (link.velocity != engine::Vector3(0) || link.angularVelocity != engine::Vector3(0)) {
            body.setLinearVelocity(body.getLinearVelocity() + ToBt(link.velocity) * body.getLinearFactor());
            body.setAngularVelocity(body.getAngularVelocity() + ToBt(link.angularVelocity) * body.getAngularFactor());
            body.activate(true);
        }
        if (link.force != engine::Vector3(0) || link.torque != engine::Vector3(0)) {
            // Bullet holds the force until the next step, so a Sync made by a query in between
            // does not lose it.
            body.applyCentralForce(ToBt(link.force));
            body.applyTorque(ToBt(link.torque));
            body.activate(true);
        }
    }
    // Cleared for kinematic bodies too, where the amounts have no effect, so that nothing is
    // applied twice or saved up.
    link.velocity = link.angularVelocity = link.force = link.torque = engine::Vector3(0);
    // Frozen axes hold still whatever was set.
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
    // VelocityOf uses this for relativeVelocity, since after the step the contacts have already
    // altered the body's speed.
    b.preVelocity = body.getLinearVelocity();
}

// ---- step ---------------------------------------------------------------------

void PhysicsScene::Step() {
    Sync();
    // With a sub-step limit of 0 Bullet takes one step of exactly this length instead of dividing
    // time into steps of its own.
    world_->stepSimulation(engine::Time::fixedDeltaTime(), 0);
    WriteBack();

    std::map<PairKey, Pair> current;
    GatherContacts(current);
    std::vector<Event> events;
    for (auto& [key, pair] : current) {
        auto old = pairs_.find(key);
        // When a collider turns into a trigger or back, the pair counts as new: it gets an Enter
        // of the new kind, and the old kind gets its Exit below.
        const bool known = old != pairs_.end() && old->second.trigger == pair.trigger;
        if (pair.minDistance > (known ? kKeepDistance : kEnterDistance)) continue;
        events.push_back({known ? EventKind::Stay : EventKind::Enter, pair});
    }
    for (auto& [key, pair] : pairs_) {
        auto now = current.find(key);
        const bool kept = now != current.end() && now->second.trigger == pair.trigger && now->second.minDistance <= kKeepDistance;
        // The exit carries the stored pair, because the present step may hold nothing for it.
        if (!kept) events.push_back({EventKind::Exit, pair});
    }
    // Rebuilt before any handler runs, so that a collider unregistered by a handler finds its
    // pairs here and has its exits reported. The events hold their own copies and are not
    // affected.
    pairs_.clear();
    for (auto& ev : events)
        if (ev.kind != EventKind::Exit) pairs_.emplace(PairKey(ev.pair.a.collider->GetInstanceID(), ev.pair.b.collider->GetInstanceID()), ev.pair);
    Dispatch(events);
}

void PhysicsScene::WriteBack() {
    for (auto& b : bodies_) {
        // Sleeping bodies have not moved, and kinematic ones follow their transform instead of
        // leading it.
        if (!b->body || b->kinematic || !b->body->isActive() || b->token.expired()) continue;
        const btTransform& pose = b->body->getWorldTransform();
        engine::Transform* t = b->rb->transform();
        t->SetPositionAndRotation(ToEngine(pose.getOrigin()), ToEngine(pose.getRotation()));
        // Keep what the transform reads back, so a later write by a script is told apart.
        b->lastPosition = t->position();
        b->lastRotation = t->rotation();
    }
    // Children and followers of bodies moved with them.
    for (auto& e : colliders_)
        if (e->mode == Mode::Standalone && e->owner != nullptr) UpdatePose(*e);
}

// Merges Bullet's contact points into one Pair per two colliders, however many manifolds they come
// from. Side a is the collider with the lower id, which gives the same key in each step whichever
// way Bullet orders the objects.
void PhysicsScene::GatherContacts(std::map<PairKey, Pair>& current) const {
    const int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            ColliderEntry* e0 = Resolve(m->getBody0(), p.m_index0);
            ColliderEntry* e1 = Resolve(m->getBody1(), p.m_index1);
            if (e0 == nullptr || e1 == nullptr || e0 == e1 || !Allowed(*e0, *e1)) continue;
            const bool trigger = e0->trigger || e1->trigger;
            // Two colliders that never moved and have no body do not meet.
            if (trigger && e0->owner == nullptr && e1->owner == nullptr && !e0->moved && !e1->moved) continue;
            // With ids 7 and 3 the sides are swapped, so the key is (3, 7) and the normal below
            // changes its sign.
            const bool swap = e0->id > e1->id;
            ColliderEntry* a = swap ? e1 : e0;
            ColliderEntry* b = swap ? e0 : e1;
            const PairKey key(a->id, b->id);
            auto [it, added] = current.try_emplace(key);
            Pair& pair = it->second;
            if (added) {
                pair.a = {a->collider, a->token};
                pair.b = {b->collider, b->token};
                pair.trigger = trigger;
                pair.minDistance = static_cast<float>(p.getDistance());
            }
            // The deepest point speaks for the pair: distances of 0.01 and -0.002 give -0.002.
            pair.minDistance = std::min(pair.minDistance, static_cast<float>(p.getDistance()));
            // Trigger hooks receive just the other collider, so no points are kept for them.
            if (trigger) continue;
            // Bullet's normal points from body 1 to body 0.
            const btVector3 n = swap ? -p.m_normalWorldOnB : p.m_normalWorldOnB;
            ContactPoint cp;
            cp.point = ToEngine((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5);
            cp.normal = ToEngine(n);
            cp.separation = static_cast<float>(p.getDistance());
            cp.thisCollider = a->collider;
            cp.otherCollider = b->collider;
            pair.points.push_back(cp);
        }
    }
}

engine::Vector3 PhysicsScene::VelocityOf(const ColliderEntry* e) const {
    // A collider without a body counts as still, even if its transform is being moved.
    if (e == nullptr || e->owner == nullptr) return engine::Vector3(0);
    return ToEngine(e->owner->preVelocity);
}

void PhysicsScene::Dispatch(std::vector<Event>& events) {
    for (const Event& ev : events) {
        Deliver(ev.kind, ev.pair, true);
        Deliver(ev.kind, ev.pair, false);
    }
}

// Tells one side of a pair about an event. Contacts are stored as side a sees them, so for side b
// the normals and collider fields are turned round. Nothing is sent when either collider is gone
// from memory or the receiving one is destroyed.
void PhysicsScene::Deliver(EventKind kind, const Pair& pair, bool toA) {
    Collider* self = toA ? pair.a.Get() : pair.b.Get();
    Collider* other = toA ? pair.b.Get() : pair.a.Get();
    if (self == nullptr || other == nullptr || self->IsDestroyed()) return;

    Collision collision;
    if (!pair.trigger) {
        collision.collider = other;
        collision.rigidbody = other->IsDestroyed() ? nullptr : other->attachedRigidbody();
        collision.gameObject = other->gameObject();
        collision.transform = other->transform();
        if (kind != EventKind::Exit) {
            collision.contacts = pair.points;
            if (!toA)
                for (ContactPoint& cp : collision.contacts) {
                    cp.normal = -cp.normal;
                    std::swap(cp.thisCollider, cp.otherCollider);
                }
        }
        const ColliderEntry* se = FindEntry(self);
        const ColliderEntry* oe = FindEntry(other);
        // Other minus self: when self moves at 3 along x and the other is static, this is -3 along
        // x.
        collision.relativeVelocity = VelocityOf(oe) - VelocityOf(se);
    }

    // The collider's object hears it, and the body's object when that is another.
    std::vector<engine::Handle<engine::GameObject>> receivers{engine::Handle<engine::GameObject>(self->gameObject())};
    if (Rigidbody* rb = self->attachedRigidbody(); rb != nullptr && rb->gameObject() != self->gameObject()) receivers.emplace_back(rb->gameObject());
    for (const auto& receiver : receivers) {
        engine::GameObject* go = receiver.Get();
        if (go == nullptr || !go->activeInHierarchy()) continue;
        std::vector<engine::Handle<IContactHandler>> handlers;
        // All handlers are put into handles before the first call, since a handler may add, remove
        // or destroy components while the list is walked.
        for (IContactHandler* h : go->GetComponents<IContactHandler>()) handlers.emplace_back(h);
        for (const auto& handle : handlers) {
            IContactHandler* h = handle.Get();
            // Each call may free what the last one destroyed.
            if (h == nullptr || (toA ? pair.b.Get() : pair.a.Get()) == nullptr) continue;
            if (pair.trigger) {
                if (kind == EventKind::Enter) h->OnTriggerEnter(*other);
                else if (kind == EventKind::Stay) h->OnTriggerStay(*other);
                else h->OnTriggerExit(*other);
            } else {
                if (kind == EventKind::Enter) h->OnCollisionEnter(collision);
                else if (kind == EventKind::Stay) h->OnCollisionStay(collision);
                else h->OnCollisionExit(collision);
            }
        }
    }
}

// ---- rules and queries ----------------------------------------------------------

PhysicsScene::ColliderEntry* PhysicsScene::Resolve(const btCollisionObject* object, int childIndex) const {
    if (object == nullptr) return nullptr;
    // A standalone object has a single collider, so childIndex, which can be a triangle number
    // here, is not used.
    if (object->getUserIndex() == kColliderTag) return static_cast<ColliderEntry*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyTag) return nullptr;
    const auto* b = static_cast<const BodyEntry*>(object->getUserPointer());
    // An index that fits no child is still clear when the body has a single one. With several the
    // answer is null, and the contact or hit is dropped.
    if (childIndex < 0 || childIndex >= static_cast<int>(b->children.size())) return b->children.size() == 1 ? b->children[0] : nullptr;
    return b->children[static_cast<size_t>(childIndex)];
}

// Prefers the shape's own user pointer, set by BuildShape. A compound is given none, so there the
// wrapper's index decides.
PhysicsScene::ColliderEntry* PhysicsScene::ResolveShape(const btCollisionObjectWrapper* wrapper) const {
    if (wrapper == nullptr) return nullptr;
    const btCollisionObject* object = wrapper->getCollisionObject();
    if (object->getUserIndex() == kColliderTag) return static_cast<ColliderEntry*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyTag) return nullptr;
    if (auto* e = static_cast<ColliderEntry*>(wrapper->getCollisionShape()->getUserPointer())) return e;
    return Resolve(object, wrapper->m_index);
}

bool PhysicsScene::Allowed(const ColliderEntry& a, const ColliderEntry& b) const {
    // Colliders of one body do not meet, including triggers that follow it. The null test matters
    // because two colliders without a body share a null owner and may meet.
    if (a.owner != nullptr && a.owner == b.owner) return false;
    if (IsLayerIgnored(a.layer, b.layer)) return false;
    if (!ignoredPairs_.empty() && IsIgnored(a.id, b.id)) return false;
    return true;
}

bool PhysicsScene::PassesQuery(const ColliderEntry& e, int layerMask, QueryTriggerInteraction triggers) const {
    if ((layerMask & (1 << e.layer)) == 0) return false;
    // UseGlobal is treated like Collide, so Ignore alone leaves triggers out.
    if (e.trigger && triggers == QueryTriggerInteraction::Ignore) return false;
    return true;
}

// Bodies are exempt from world gravity and pick up the new value in their next SyncBodyState.
void PhysicsScene::SetGravity(const engine::Vector3& g) {
    gravity_ = g;
    world_->setGravity(ToBt(g));
}

void PhysicsScene::IgnoreCollision(uint64_t a, uint64_t b, bool ignore) {
    // Ordered, so that (7, 3) and (3, 7) are the same entry; IsIgnored orders its key in the same
    // way.
    const PairKey key(std::min(a, b), std::max(a, b));
    if (ignore)
        ignoredPairs_.insert(key);
    else
        ignoredPairs_.erase(key);
}

bool PhysicsScene::IsIgnored(uint64_t a, uint64_t b) const { return ignoredPairs_.count(PairKey(std::min(a, b), std::max(a, b))) > 0; }

void PhysicsScene::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (ignore) {
        // Both directions are stored so that IsLayerIgnored can read a single row: layers 2 and 5
        // set bit 5 in row 2 and bit 2 in row 5.
        ignoredLayers_[a] |= 1u << b;
        ignoredLayers_[b] |= 1u << a;
    } else {
        ignoredLayers_[a] &= ~(1u << b);
        ignoredLayers_[b] &= ~(1u << a);
    }
}

bool PhysicsScene::IsLayerIgnored(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (ignoredLayers_[a] & (1u << b)) != 0;
}

namespace {

struct RayCollector : btCollisionWorld::RayResultCallback {
    const PhysicsScene* scene = nullptr;
    int mask = 0;
    QueryTriggerInteraction triggers{};
    bool all = false;
    struct Found {
        PhysicsScene::ColliderEntry* entry;
        btScalar fraction;
        btVector3 normal;
    };
    std::vector<Found> found;

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound Bullet puts the child index into m_triangleIndex, which is what Resolve
        // expects.
        const int index = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
        PhysicsScene::ColliderEntry* e = scene->Resolve(r.m_collisionObject, index);
        // The unchanged fraction leaves the ray at its length, so a rejected collider does not
        // hide what lies behind it.
        if (e == nullptr || !scene->PassesQuery(*e, mask, triggers)) return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (all) {
            found.push_back({e, r.m_hitFraction, normal});
            // The ray is not shortened here either, which lets farther hits come in as well.
            return m_closestHitFraction;
        }
        // Bullet passes over hits beyond m_closestHitFraction, so each one that arrives here is
        // nearer and replaces the last.
        found.assign(1, {e, r.m_hitFraction, normal});
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        return r.m_hitFraction;
    }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const PhysicsScene* scene = nullptr;
    const btCollisionObject* probe = nullptr;
    int mask = 0;
    QueryTriggerInteraction triggers{};
    std::vector<PhysicsScene::ColliderEntry*> found;

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1, int, int) override {
        // A positive distance means a gap between the shapes, which is no overlap.
        if (cp.getDistance() > 0) return 0;
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe ? w1 : w0;
        PhysicsScene::ColliderEntry* e = scene->ResolveShape(other);
        if (e != nullptr && scene->PassesQuery(*e, mask, triggers)) found.push_back(e);
        return 0;
    }
};

} // namespace

std::vector<RaycastHit> PhysicsScene::Raycast(const engine::Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers, bool all) {
    Sync();
    std::vector<RaycastHit> hits;
    const engine::Vector3 dir = engine::Normalized(ray.direction);
    // Written as a negation so that a NaN distance is turned away too.
    if (dir == engine::Vector3(0) || !(maxDistance > 0)) return hits;
    // Bullet needs a finite end point, so Physics::Infinity becomes 1e6; hits beyond that distance
    // are not found.
    const float length = std::min(maxDistance, 1.0e6f);
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = ToBt(ray.origin + dir * length);
    RayCollector collector;
    collector.scene = this;
    collector.mask = layerMask;
    collector.triggers = triggers;
    collector.all = all;
    // Bullet's own groups let everything through; layers and triggers are judged by PassesQuery.
    collector.m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
    collector.m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    world_->rayTest(from, to, collector);
    for (const auto& f : collector.found) {
        RaycastHit hit;
        hit.point = ToEngine(from.lerp(to, f.fraction));
        hit.normal = engine::Normalized(ToEngine(f.normal));
        // A fraction of 0.25 on a ray of length 40 is a distance of 10.
        hit.distance = static_cast<float>(f.fraction) * length;
        hit.collider = f.entry->collider;
        hit.rigidbody = hit.collider->attachedRigidbody();
        hit.transform = hit.rigidbody != nullptr ? hit.rigidbody->transform() : hit.collider->transform();
        hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> PhysicsScene::Overlap(btCollisionShape& shape, const btTransform& pose, int layerMask, QueryTriggerInteraction triggers) {
    Sync();
    // The probe is not added to the world, so it takes no part in the simulation and needs no
    // removal.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector collector;
    collector.scene = this;
    collector.probe = &probe;
    collector.mask = layerMask;
    collector.triggers = triggers;
    collector.m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
    collector.m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    world_->contactTest(&probe, collector);
    auto& found = collector.found;
    // A collider can be found once per contact point; sorting by id puts its copies side by side
    // for unique and gives a repeatable order.
    std::sort(found.begin(), found.end(), [](const ColliderEntry* a, const ColliderEntry* b) { return a->id < b->id; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (ColliderEntry* e : found) out.push_back(e->collider);
    return out;
}

} // namespace physics
