#pragma once

#include "engine/DataAsset.h"

namespace framework {

// A data asset holding one flag.
class RD_Bool : public engine::DataAsset {
public:
    template <class F>
    static void Fields(F& f)
    {
        f.Field("Value", &RD_Bool::Value);
    }

    bool Value{};
};

} // namespace framework
