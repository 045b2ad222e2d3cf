#include "game/ui/UIMoveElement.h"

#include "engine/Handle.h"
#include "ui/RectTransform.h"

namespace game {

void UIMoveElement::OnEnable() {
    _tween.Kill();
    auto* rect = dynamic_cast<ui::RectTransform*>(transform());
    if (rect == nullptr) return;
    engine::Handle<ui::RectTransform> target(rect);
    _tween = tween::Tween::ToVector2([target] { return target ? target->anchoredPosition : engine::Vector2(0.0f); },
                                     [target](const engine::Vector2& p) {
                                         if (auto* r = target.Get()) r->SetAnchoredPosition(p);
                                     },
                                     {finishPosition.x, finishPosition.y}, totalScaleAnimDuration)
                 .SetEase(tween::Ease::Linear)
                 .SetLoops(-1, tween::LoopType::Yoyo)
                 .SetUnscaled()
                 .SetTarget(rect)
                 .SetLink(this);
}

void UIMoveElement::OnDisable() { _tween.Kill(); }

} // namespace game
