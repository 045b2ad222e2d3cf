#pragma once
#include "Collider.h"

namespace physics {

// A capsule along one axis of the object: 0 = x, 1 = y, 2 = z. `height` includes the caps.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    // Radius and half the length of the inner segment, in world units.
    [[nodiscard]] float ScaledRadius() const;
    [[nodiscard]] float ScaledHalfSegment() const;

    template <class F> static void Fields(F& f) {
        Collider::Fields(f);
        f.Field("radius", &CapsuleCollider::radius);
        f.Field("height", &CapsuleCollider::height);
        f.Field("direction", &CapsuleCollider::direction);
    }

protected:
    void ScaledBox(engine::Vector3& min, engine::Vector3& max) const override;
    [[nodiscard]] engine::Vector3 ClosestLocal(const engine::Vector3& p) const override;
};

} // namespace physics
