#pragma once
#include <map>
#include <string>

#include "framework/util/MapFieldCodec.h"
#include "engine/DataAsset.h"

namespace framework {

// A data asset holding counts by name.
class RD_IntDictionary : public engine::DataAsset {
public:
    template <class F>
    static void Fields(F& f)
    {
        f.Field("List", &RD_IntDictionary::List);
    }

    std::map<std::string, int> List{};
};

} // namespace framework
