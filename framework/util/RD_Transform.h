#pragma once
#include "engine/Handle.h"
#include "engine/Transform.h"
#include "engine/DataAsset.h"

namespace framework {

// A data asset holding a reference to a scene transform (set in code).
class RD_Transform : public engine::DataAsset {
public:
    template <class F>
    static void Fields(F& f)
    {
        f.Field("Value", &RD_Transform::Value);
    }

    engine::Handle<engine::Transform> Value{};
};

} // namespace framework
