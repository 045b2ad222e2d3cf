#pragma once
#include <map>
#include <string>

#include "framework/util/MapFieldCodec.h"
#include "engine/DataAsset.h"

namespace framework {

// A data asset holding texts by name.
class RD_StringDictionary : public engine::DataAsset {
public:
    template <class F>
    static void Fields(F& f)
    {
        f.Field("List", &RD_StringDictionary::List);
    }

    std::map<std::string, std::string> List{};
};

} // namespace framework
