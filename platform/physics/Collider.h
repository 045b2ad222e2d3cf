#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>

namespace physics {

class Rigidbody;

// Base of every collider. The shape sits at `center` in the object's frame and
// scales with it; a collider under a Rigidbody is part of that body.
class Collider : public engine::Component {
public:
    Collider() = default;
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger = false;
    engine::Vector3 center{0};

    // The nearest active Rigidbody on this object or its parents.
    [[nodiscard]] Rigidbody* attachedRigidbody() const;
    // World box around the shape.
    [[nodiscard]] engine::Bounds bounds() const;
    // The nearest point of the shape, or the point itself when it lies inside.
    [[nodiscard]] engine::Vector3 ClosestPoint(const engine::Vector3& point) const;

    void OnEnable() override;
    void OnDestroy() override;

    template <class F> static void Fields(F& f) {
        f.Field("isTrigger", &Collider::isTrigger);
        f.Field("center", &Collider::center);
    }

protected:
    // Box of the shape in its own frame (centre at the origin, object scale applied).
    virtual void ScaledBox(engine::Vector3& min, engine::Vector3& max) const = 0;
    // Nearest point in the shape's own frame (scale applied, centre at origin).
    [[nodiscard]] virtual engine::Vector3 ClosestLocal(const engine::Vector3& p) const;
    // Absolute world scale of the object.
    [[nodiscard]] engine::Vector3 Scale() const;

private:
    friend class PhysicsScene;
    // Registration with the world's physics; a copy starts unregistered.
    struct Link {
        uint64_t serial = 0;
        Link() = default;
        Link(const Link&) {}
        Link& operator=(const Link&) { return *this; }
    } link_;
};

} // namespace physics
