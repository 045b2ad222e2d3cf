#pragma once
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "ui/RectTransform.h"

namespace meta {

// A group of dash strokes around the padlock that flash out when it opens.
struct UILockAnimationDash {
    engine::Handle<ui::RectTransform> parentRect;
    float _dashScaleWidthDuration = 0.2f;
    float _endWidth = 80;

    void Animate();

    template <class F> static void Fields(F& f) {
        f.Field("parentRect", &UILockAnimationDash::parentRect);
        f.Field("_dashScaleWidthDuration", &UILockAnimationDash::_dashScaleWidthDuration);
        f.Field("_endWidth", &UILockAnimationDash::_endWidth);
    }
};

} // namespace meta
