/*
 * Clamps a group's alpha and folds the enabled groups above an object into one effect.
 */
#include "CanvasGroup.h"

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace ui {

void CanvasGroup::SetAlpha(float value) { alpha = engine::Mathf::Clamp01(value); }

CanvasGroup::Effect CanvasGroup::Of(const engine::GameObject* object) {
    Effect effect;
    for (const engine::GameObject* go = object; go != nullptr; go = go->Parent()) {
        bool stop = false;
        for (const CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            effect.alpha *= group->alpha;
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        // The walk stops only after all groups on this object have counted: two with alpha 0.5
        // give 0.25 even if the first ignores its parents.
        if (stop) break;
    }
    return effect;
}

} // namespace ui
