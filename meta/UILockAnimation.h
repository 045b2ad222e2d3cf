/*
 * Holds the parts and timings of the padlock animation as fields that files can set, with defaults
 * for those they leave out. PlayUnlock reads them when it is called, so later changes affect only
 * the next play.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "meta/UILockAnimationDash.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

#include <vector>

namespace meta {

// The locked panel's padlock: the shackle jumps and settles, the body tilts, the dashes burst.
class UILockAnimation : public engine::Component {
public:
    void PlayUnlock();
    // Moves a rectangle's pivot without moving it on screen.
    static void SetPivot(ui::RectTransform* rect, const engine::Vector2& pivot);

    // An empty handle to either image skips that part; the others still play.
    engine::Handle<ui::Image> _imgLockTop;
    engine::Handle<ui::Image> _imgLockBottom;
    std::vector<UILockAnimationDash> _dashList;
    // Local y the shackle jumps to, before it settles at _lockTopEndPosY.
    float _lockTopPosY = 55;
    float _lockTopEndPosY = 11;
    float _lockTopPosYDuration = 0.2f;
    float _lockBottomRotDelay = 0.2f;
    // Degrees, applied to the z angle in spite of the name, so the body tilts within the screen
    // plane.
    float _lockBottomRotY = -20;
    float _lockBottomRotYDuration = 0.2f;

    template <class F> static void Fields(F& f) {
        f.Field("_imgLockTop", &UILockAnimation::_imgLockTop);
        f.Field("_imgLockBottom", &UILockAnimation::_imgLockBottom);
        f.Field("_dashList", &UILockAnimation::_dashList);
        f.Field("_lockTopPosY", &UILockAnimation::_lockTopPosY);
        f.Field("_lockTopEndPosY", &UILockAnimation::_lockTopEndPosY);
        f.Field("_lockTopPosYDuration", &UILockAnimation::_lockTopPosYDuration);
        f.Field("_lockBottomRotDelay", &UILockAnimation::_lockBottomRotDelay);
        f.Field("_lockBottomRotY", &UILockAnimation::_lockBottomRotY);
        f.Field("_lockBottomRotYDuration", &UILockAnimation::_lockBottomRotYDuration);
    }
};

} // namespace meta
