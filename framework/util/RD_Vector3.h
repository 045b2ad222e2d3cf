#pragma once
#include "engine/Math.h"
#include "engine/DataAsset.h"

namespace framework {

// A data asset holding one 3-component vector.
class RD_Vector3 : public engine::DataAsset {
public:
    template <class F>
    static void Fields(F& f)
    {
        f.Field("Value", &RD_Vector3::Value);
    }

    engine::Vector3 Value{};
};

} // namespace framework
