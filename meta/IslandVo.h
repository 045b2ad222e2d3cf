#pragma once
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Transform.h"
#include "meta/IslandCustomizationVo.h"
#include "meta/IslandHouse.h"

#include <string>

namespace meta {

// One island of the row, filled in its template.
struct IslandVo {
    int Index = 0;
    engine::Handle<engine::Transform> RootTransform;
    engine::Handle<engine::GameObject> IslandLockedVolume; // the locked look
    Meta::IslandHouse House;
    meta::IslandCustomizationVo IslandCustomizationVo;

    // Why the authored data breaks the island's rules at list position `position`; empty when sound.
    [[nodiscard]] std::string Problem(int position) const;

    template <class F> static void Fields(F& f) {
        f.Field("Index", &IslandVo::Index);
        f.Field("RootTransform", &IslandVo::RootTransform);
        f.Field("IslandLockedVolume", &IslandVo::IslandLockedVolume);
        f.Field("House", &IslandVo::House);
        f.Field("IslandCustomizationVo", &IslandVo::IslandCustomizationVo);
    }
};

} // namespace meta
