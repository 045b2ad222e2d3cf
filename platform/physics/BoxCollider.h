#pragma once
#include "Collider.h"

namespace physics {

// A box of `size` around the centre.
class BoxCollider : public Collider {
public:
    engine::Vector3 size{1};

    template <class F> static void Fields(F& f) {
        Collider::Fields(f);
        f.Field("size", &BoxCollider::size);
    }

protected:
    void ScaledBox(engine::Vector3& min, engine::Vector3& max) const override;
};

} // namespace physics
