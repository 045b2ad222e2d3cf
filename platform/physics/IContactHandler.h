#pragma once

namespace physics {

class Collider;
struct Collision;

// Components that want contacts implement this; every hook is optional.
class IContactHandler {
public:
    virtual ~IContactHandler() = default;
    // A trigger pair began to overlap.
    virtual void OnTriggerEnter(Collider& other) {}
    // A trigger pair still overlaps (every fixed step).
    virtual void OnTriggerStay(Collider& other) {}
    // A trigger pair stopped overlapping, or one side went away.
    virtual void OnTriggerExit(Collider& other) {}
    // Two solid colliders touched.
    virtual void OnCollisionEnter(const Collision& collision) {}
    // Two solid colliders still touch (every fixed step).
    virtual void OnCollisionStay(const Collision& collision) {}
    // Two solid colliders parted, or one side went away.
    virtual void OnCollisionExit(const Collision& collision) {}
};

} // namespace physics
