#pragma once
#include "engine/Component.h"

namespace ui {

// Fades and gates a whole subtree of widgets. Nested groups multiply their
// alpha and AND their flags, up to a group that ignores its parents.
class CanvasGroup : public engine::Component {
public:
    float alpha = 1.0f;          // 0..1, multiplies every graphic below
    bool interactable = true;    // false makes the selectables below non-interactable
    bool blocksRaycasts = true;  // false lets presses pass through the subtree
    bool ignoreParentGroups = false;

    void SetAlpha(float value);
    [[nodiscard]] float GetAlpha() const { return alpha; }

    // What every enabled group above (and on) an object adds up to.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    [[nodiscard]] static Effect Of(const engine::GameObject* object);

    template <class F> static void Fields(F& f) {
        f.Property("alpha", &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha);
        f.Field("interactable", &CanvasGroup::interactable);
        f.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
        f.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }
};

} // namespace ui
