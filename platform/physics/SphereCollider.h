#pragma once
#include "Collider.h"

namespace physics {

// A sphere; the largest axis of the object's scale scales the radius.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    // The radius in world units.
    [[nodiscard]] float ScaledRadius() const;

    template <class F> static void Fields(F& f) {
        Collider::Fields(f);
        f.Field("radius", &SphereCollider::radius);
    }

protected:
    void ScaledBox(engine::Vector3& min, engine::Vector3& max) const override;
    [[nodiscard]] engine::Vector3 ClosestLocal(const engine::Vector3& p) const override;
};

} // namespace physics
