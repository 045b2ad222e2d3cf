#pragma once
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "meta/PurchaseType.h"
#include "ui/Sprite.h"


namespace meta {

// One authored customization option of an island.
struct IslandCustomizationItemVo {
    meta::PurchaseType PurchaseType = meta::PurchaseType::Free;
    engine::Handle<engine::GameObject> Object; // shown while selected; may be empty
    int Price = 0;
    ui::Sprite Sprite; // the option's icon in the panel

    template <class F> static void Fields(F& f) {
        f.Field("PurchaseType", &IslandCustomizationItemVo::PurchaseType);
        f.Field("Object", &IslandCustomizationItemVo::Object);
        f.Field("Price", &IslandCustomizationItemVo::Price);
        f.Field("Sprite", &IslandCustomizationItemVo::Sprite);
    }
};

} // namespace meta
