#pragma once
#include "engine/Fields.h"
#include "engine/Template.h"
#include "game/data/PoolKey.h"

#include <memory>

namespace game {

// One pool of the pool list: its key, how many objects to make and the template they copy.
struct PoolHelperVo {
    PoolKey Key = PoolKey::None;
    int Count = 0;
    std::shared_ptr<const engine::Template> Template;

    template <class F> static void Fields(F& f) {
        f.Field("Key", &PoolHelperVo::Key);
        f.Field("Count", &PoolHelperVo::Count);
        f.Field("Template", &PoolHelperVo::Template);
    }
};

} // namespace game
