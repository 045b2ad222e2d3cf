/*
 * Collects payment for one item and, once the amount is exact, shows its object and moves it from
 * where it stands to EndPosition. The house calls SetStartPositionImmediately beforehand, which
 * gives the move its height.
 */
#include "meta/IslandItemBase.h"

#include "tween/Tween.h"

namespace meta {

void IslandItemBase::Build(int spentAmount) {
    SpentCurrency += spentAmount;
    // With a cost of 50, a payment of 20 only adds up; a further 30 starts the drop.
    if (SpentCurrency != RequiredCurrency) return;
    engine::GameObject* object = _baseTransform.Get();
    if (object == nullptr) return;
    object->SetActive(true);
    const IslandItemBaseAnimation look = _metaSettings ? _metaSettings->IslandItemBaseAnimation : IslandItemBaseAnimation{};
    tween::Tween::LocalMove(*object->transform(), EndPosition, look.Speed).SetEase(look.Ease).SetLink(object);
}

void IslandItemBase::SetActive(bool isActive) {
    if (auto* object = _baseTransform.Get()) object->SetActive(isActive);
}

void IslandItemBase::SetStartPositionImmediately() {
    if (auto* object = _baseTransform.Get()) object->transform()->localPosition = StartPosition;
}

void IslandItemBase::SetEndPositionImmediately() {
    if (auto* object = _baseTransform.Get()) object->transform()->localPosition = EndPosition;
}

} // namespace meta
