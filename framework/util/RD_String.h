#pragma once
#include <string>

#include "engine/DataAsset.h"

namespace framework {

// A data asset holding one text.
class RD_String : public engine::DataAsset {
public:
    template <class F>
    static void Fields(F& f)
    {
        f.Field("Value", &RD_String::Value);
    }

    std::string Value{};
};

} // namespace framework
