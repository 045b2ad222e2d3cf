/*
 * Writes the island number into the header label and pops the label when the island changes.
 */
#include "meta/MetaBaseScreensView.h"

#include "tween/Tween.h"

namespace meta {

void MetaBaseScreensView::Init(int number) {
    if (auto* text = _txtIslandName.Get()) text->SetText(ISLAND_NAME_PREFIX + std::to_string(number));
}

void MetaBaseScreensView::OnChangeIslandCompleted(int number) {
    ui::Text* text = _txtIslandName.Get();
    if (text == nullptr) return;
    engine::Transform* t = text->transform();
    // A pop still running is stopped first, so two tweens never pull at the same scale.
    tween::Tween::KillTarget(t);
    t->localScale = {0.5f, 0.5f, 0};
    tween::Tween::Scale(*t, 1.0f, 0.5f).SetEase(tween::Ease::OutBack).SetTarget(t).SetLink(text->gameObject());
    Init(number);
}

} // namespace meta
