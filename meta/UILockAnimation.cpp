/*
 * Plays the padlock opening as tweens that start together and are kept in step by delays and
 * durations alone. The shackle and the dashes chain a second tween from the completion of the
 * first, while the body needs just one. The callbacks hold handles rather than pointers, because
 * an object may be gone by the time they run.
 */
#include "meta/UILockAnimation.h"

#include "engine/GameObject.h"
#include "tween/Tween.h"

namespace meta {

void UILockAnimation::SetPivot(ui::RectTransform* rect, const engine::Vector2& pivot) {
    if (rect == nullptr) return;
    const engine::Vector2 size = rect->sizeDelta;
    const engine::Vector2 old = rect->pivot;
    rect->pivot = pivot;
    // The position moves by the pivot change times the size. With a width of 80, going from pivot
    // 0 to 1 adds 80 to x, so the edges stay where they were.
    rect->localPosition.x += (pivot.x - old.x) * size.x;
    rect->localPosition.y += (pivot.y - old.y) * size.y;
}

void UILockAnimation::PlayUnlock() {
    if (auto* top = _imgLockTop.Get()) {
        engine::Transform* t = top->transform();
        engine::Handle<engine::Transform> handle(t);
        const float endY = _lockTopEndPosY;
        // Settling takes twice as long as the jump: 0.4 s after 0.2 s with the defaults.
        const float settle = 2 * _lockTopPosYDuration;
        tween::Tween::LocalMoveY(*t, _lockTopPosY, _lockTopPosYDuration)
            .SetEase(tween::Ease::InBack)
            .SetLink(top->gameObject())
            .OnComplete([handle, endY, settle] {
                if (auto* tr = handle.Get()) tween::Tween::LocalMoveY(*tr, endY, settle).SetEase(tween::Ease::OutBack).SetLink(tr->gameObject());
            });
    }
    if (auto* bottom = _imgLockBottom.Get()) {
        engine::Transform* t = bottom->transform();
        engine::Vector3 euler = t->localEulerAngles();
        // Only z is replaced; x and y keep their current angles.
        euler.z = _lockBottomRotY;
        tween::Tween::LocalRotate(*t, euler, _lockBottomRotYDuration)
            .SetDelay(_lockBottomRotDelay)
            .SetEase(tween::Ease::OutBack)
            .SetLink(bottom->gameObject());
    }
    for (auto& dash : _dashList) dash.Animate();
}

void UILockAnimationDash::Animate() {
    ui::RectTransform* parent = parentRect.Get();
    if (parent == nullptr) return;
    engine::Handle<ui::RectTransform> parentHandle(parent);
    // The group appears after the same 0.3 s that delays the width tweens below, so the strokes
    // begin to grow as they become visible.
    tween::Tween::DelayedCall(0.3f, [parentHandle] {
        if (auto* p = parentHandle.Get()) p->gameObject()->SetActive(true);
    }, true, parent->LifetimeToken());
    const float duration = _dashScaleWidthDuration;
    for (int i = 0; i < parent->childCount(); ++i) {
        auto* child = dynamic_cast<ui::RectTransform*>(parent->GetChild(i));
        if (child == nullptr) continue;
        // With the pivot on the left edge, growing from 42 to _endWidth extends the stroke to the
        // right only.
        child->pivot = {0, 0.5f};
        child->sizeDelta.x = 42;
        engine::Handle<ui::RectTransform> c(child);
        tween::Tween::To([c] { return c ? c->sizeDelta.x : 0.0f; },
                         [c](float w) {
                             if (auto* r = c.Get()) r->sizeDelta.x = w;
                         },
                         _endWidth, duration)
            .SetDelay(0.3f)
            .SetLink(child->gameObject())
            .OnComplete([c, duration] {
                ui::RectTransform* r = c.Get();
                if (r == nullptr) return;
                // Moving the pivot to the right edge makes the shrink to 35 pull in the left end,
                // so the stroke seems to travel outward. With the defaults it is hidden 0.3 + 0.2
                // + 0.2 = 0.7 s after the start.
                UILockAnimation::SetPivot(r, {1, 0.5f});
                tween::Tween::To([c] { return c ? c->sizeDelta.x : 0.0f; },
                                 [c](float w) {
                                     if (auto* rr = c.Get()) rr->sizeDelta.x = w;
                                 },
                                 35.0f, duration)
                    .SetLink(r->gameObject())
                    .OnComplete([c] {
                        if (auto* rr = c.Get()) rr->gameObject()->SetActive(false);
                    });
            });
    }
}

} // namespace meta
