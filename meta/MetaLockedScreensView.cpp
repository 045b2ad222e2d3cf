/*
 * Plays the padlock's unlock and fades the caption's alpha to 0 over one second; either part is
 * skipped when its handle is empty.
 */
#include "meta/MetaLockedScreensView.h"

#include "engine/GameObject.h"
#include "tween/Tween.h"

namespace meta {

void MetaLockedScreensView::OnUnlockIsland() {
    if (auto* animation = _unlockAnimation.Get()) animation->PlayUnlock();
    ui::Text* text = _txtLocked.Get();
    if (text == nullptr) return;
    // The tween outlives this call, so it holds a handle instead of the raw pointer and checks it
    // at each step.
    engine::Handle<ui::Text> caption(text);
    tween::Tween::To([caption] { return caption ? caption->color.a : 0.0f; },
                     [caption](float a) {
                         if (auto* t = caption.Get()) t->color.a = a;
                     },
                     0.0f, 1.0f)
        .SetLink(text->gameObject());
}

} // namespace meta
