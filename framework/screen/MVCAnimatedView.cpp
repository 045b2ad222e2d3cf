/*
 * Plays a panel's opening animation, a fade or a growing scale, as soon as it awakes. Awake looks
 * up the canvas group before opening, because the fade depends on it. The fade is kept in a member
 * and killed when the view is destroyed.
 */
#include "framework/screen/MVCAnimatedView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace framework {

// The canvas group and the tween are not copied; the copy's own Awake sets them up.
MVCAnimatedView::MVCAnimatedView(const MVCAnimatedView& other)
    : MVCView(other),
      IPanel(other),
      TransitionType(other.TransitionType),
      _openAnimationDuration(other._openAnimationDuration),
      _scaleObject(other._scaleObject)
{
}

void MVCAnimatedView::Awake()
{
    _canvasGroup.Reset(GetComponent<ui::CanvasGroup>());
    MVCView::Awake();
    Open();
}

void MVCAnimatedView::OnDestroy()
{
    _tween.Kill(false);
    MVCView::OnDestroy();
}

void MVCAnimatedView::Open()
{
    if (TransitionType == ScreenTransitionType::None)
        return;
    // Any type other than None and Scale gets the fade.
    if (TransitionType == ScreenTransitionType::Scale)
        OpenScale();
    else
        OpenDisolve();
}

void MVCAnimatedView::OpenDisolve()
{
    if (!_canvasGroup) {
        engine::Log::Warning("No canvas group on " + gameObject()->name + ": it opens without its fade", gameObject());
        return;
    }
    // The setter captures this handle and checks it at each step, so it skips a group that has
    // been destroyed.
    const engine::Handle<ui::CanvasGroup> group = _canvasGroup;
    _tween = tween::Tween::To([] { return 0.0f; },
                              [group](float alpha) {
                                  if (ui::CanvasGroup* target = group.Get())
                                      target->SetAlpha(alpha);
                              },
                              1.0f, _openAnimationDuration, LifetimeToken())
                 .SetEase(tween::Ease::OutQuad)
                 .SetLink(this);
}

void MVCAnimatedView::OpenScale()
{
    engine::Transform* target = _scaleObject.Get();
    // With no object assigned, the first child is scaled, or the view itself when it has no
    // children.
    if (target == nullptr) {
        target = transform()->childCount() > 0 ? transform()->GetChild(0) : transform();
        _scaleObject.Reset(target);
    }
    // The panel appears at 0.7 of its full size, and the tween brings it to 1.
    target->localScale = engine::Vector3(0.7f);
    // Tied to its target, so it never writes to a destroyed transform.
    tween::Tween::Scale(*target, engine::Vector3(1.0f), _openAnimationDuration).SetEase(tween::Ease::OutBack).SetLink(target);
}

} // namespace framework
