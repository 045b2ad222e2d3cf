/*
 * Eases the drawn fill towards the target each frame.
 */
#include "game/screens/UIGameplayProgressBar.h"

#include "engine/Time.h"

namespace game {

void UIGameplayProgressBar::Update() { UpdateProgressBar(); }

void UIGameplayProgressBar::UpdateProgressBar() {
    ui::Image* fill = _imageProgressBarFill.Get();
    if (fill == nullptr) return;
    // At speed 2 a 0.02 s frame gives 0.04, so a fill of 0 heading for 1 draws 0.04.
    const float factor = engine::Mathf::Clamp01(_progressFillLerpSpeed * engine::Time::deltaTime());
    fill->SetFillAmount(engine::Mathf::Lerp(fill->GetFillAmount(), _targetProgressFillAmount, factor));
}

} // namespace game
