#include "game/ui/UIPingPongMovement.h"

#include "tween/Tween.h"

namespace game {

void UIPingPongMovement::Start() {
    ui::RectTransform* rect = _targetRect.Get();
    if (rect == nullptr) return;
    rect->SetAnchoredPosition(_startPos);
    engine::Handle<ui::RectTransform> target = _targetRect;
    tween::Tween::ToVector2([target] { return target ? target->anchoredPosition : engine::Vector2(0.0f); },
                            [target](const engine::Vector2& p) {
                                if (auto* r = target.Get()) r->SetAnchoredPosition(p);
                            },
                            _endPos, _speed)
        .SetDelay(_delay)
        .SetEase(_easeType)
        .SetLoops(-1, tween::LoopType::Yoyo)
        .SetTarget(rect)
        .SetLink(rect);
}

} // namespace game
