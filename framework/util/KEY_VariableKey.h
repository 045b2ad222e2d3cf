#pragma once
#include <string>

#include "engine/DataAsset.h"
#include "framework/util/IVariableKey.h"

namespace framework {

// A key asset; its id is set on the asset.
class KEY_VariableKey : public engine::DataAsset, public IVariableKey {
public:
    [[nodiscard]] const std::string& ID() const override { return _id; }

    template <class F>
    static void Fields(F& f)
    {
        f.Field("_id", &KEY_VariableKey::_id);
    }

    std::string _id;
};

} // namespace framework
