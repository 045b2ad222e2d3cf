#pragma once

#include "engine/DataAsset.h"

namespace framework {

// A data asset holding one number.
class RD_Float : public engine::DataAsset {
public:
    template <class F>
    static void Fields(F& f)
    {
        f.Field("Value", &RD_Float::Value);
    }

    float Value{};
};

} // namespace framework
