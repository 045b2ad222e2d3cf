#pragma once
#include "engine/Fields.h"
#include "tween/Ease.h"

namespace meta {

// How a built item or a finished house's extra object drops in.
struct IslandItemBaseAnimation {
    float Speed = 0.75f; // the drop-in's duration in seconds
    tween::Ease Ease = tween::Ease::InBack;

    template <class F> static void Fields(F& f) {
        f.Field("Speed", &IslandItemBaseAnimation::Speed);
        f.Field("Ease", &IslandItemBaseAnimation::Ease);
    }
};

} // namespace meta
