/*
 * Runs the clouds and the tint together: either direction starts one fade and passes the same
 * order to each cloud that still exists.
 */
#include "game/screens/SceneTransitionScreensView.h"

#include "tween/Tween.h"

namespace game {

void SceneTransitionScreensView::PlayTransitionIn() {
    FadeOverlay(0.0f, 0.64f, 0.0f);
    for (const auto& cloud : _clouds)
        if (auto* c = cloud.Get()) c->PlayTransitionIn();
}

void SceneTransitionScreensView::PlayTransitionOut() {
    // The tint holds at 0.64 for 0.15 s before it starts to fade.
    FadeOverlay(0.64f, 0.0f, 0.15f);
    for (const auto& cloud : _clouds)
        if (auto* c = cloud.Get()) c->PlayTransitionOut();
}

void SceneTransitionScreensView::FadeOverlay(float from, float to, float delay) {
    ui::Image* overlay = _imgOverlay.Get();
    if (overlay == nullptr) return;
    // Set at once, since the tween may be delayed and the old alpha would show until then.
    overlay->SetAlpha(from);
    // The tween's callbacks hold a handle, so they find null if the image is destroyed meanwhile.
    engine::Handle<ui::Image> target = _imgOverlay;
    tween::Tween::To([target] { return target ? target->GetAlpha() : 0.0f; },
                     [target](float alpha) {
                         if (auto* image = target.Get()) image->SetAlpha(alpha);
                     },
                     to, 0.85f)
        .SetDelay(delay)
        .SetTarget(overlay)
        .SetLink(overlay);
}

} // namespace game
