#pragma once
#include "engine/DataAsset.h"
#include "game/data/PoolHelperVo.h"

#include <string>
#include <vector>

namespace game {

// The pool list ("Data/PoolHelper"). IsInited is run-time state: whatever the file says,
// it starts false and is set once the pools are built.
class RD_PoolHelper : public engine::DataAsset {
public:
    bool IsInited = false;
    std::vector<PoolHelperVo> List;
    std::string ResourcePath; // editor only

    void OnLoaded() override { IsInited = false; }

    template <class F> static void Fields(F& f) {
        f.Property("IsInited", &RD_PoolHelper::FileIsInited, &RD_PoolHelper::IgnoreIsInited);
        f.Field("List", &RD_PoolHelper::List);
        f.Field("ResourcePath", &RD_PoolHelper::ResourcePath);
    }

private:
    // Files may carry the flag; it is never taken from them.
    [[nodiscard]] bool FileIsInited() const { return false; }
    void IgnoreIsInited(bool) {}
};

} // namespace game
