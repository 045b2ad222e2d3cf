#pragma once

#include "engine/DataAsset.h"

namespace framework {

// A data asset holding one count, stored as a number as shipped.
class RD_Int : public engine::DataAsset {
public:
    template <class F>
    static void Fields(F& f)
    {
        f.Field("Value", &RD_Int::Value);
    }

    float Value{};
};

} // namespace framework
