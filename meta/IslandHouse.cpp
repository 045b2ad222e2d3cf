/*
 * Tracks how far a house is built through one number, the index of the last built item, with -1
 * for none. LoadLastSavedHouse sets it and places the items at once; each Build pays for the next
 * item and moves it on by one. After the last item a delayed call drops in the extra objects,
 * which stay hidden until then.
 */
#include "meta/IslandHouse.h"

#include "tween/Tween.h"

#include <algorithm>

namespace Meta {

namespace {

// Seconds from the last build step to the extra objects, longer than the default 0.75 second drop
// of an item.
constexpr float kOtherPartsDelay = 1.5f;
constexpr float kDropHeight = 2.0f;

} // namespace

engine::Transform* IslandHouse::_constructionTransform() const {
    engine::GameObject* house = _houseTransform.Get();
    return house != nullptr && house->transform()->childCount() > 0 ? house->transform()->GetChild(0) : nullptr;
}

engine::Transform* IslandHouse::_otherPartsTransform() const {
    engine::GameObject* house = _houseTransform.Get();
    return house != nullptr && house->transform()->childCount() > 1 ? house->transform()->GetChild(1) : nullptr;
}

void IslandHouse::LoadLastSavedHouse(int playerLastBuiltPartIndex) {
    const int count = static_cast<int>(SortedPartsToBuild.size());
    // A saved index past the build order (changed data) reads as the house complete.
    _lastBuildPartIndex = std::clamp(playerLastBuiltPartIndex, -1, count - 1);
    // The spent total is not saved but summed again from the built items: costs 10, 20 and 30 with
    // index 1 give 30.
    int spent = 0;
    for (int k = 0; k < count; ++k) {
        auto& item = SortedPartsToBuild[static_cast<size_t>(k)];
        if (k > _lastBuildPartIndex) {
            item.SetStartPositionImmediately();
            item.SetActive(false);
        } else {
            item.SetEndPositionImmediately();
            item.SetActive(true);
            spent += item.RequiredCurrency;
        }
    }
    SetActiveOtherParts(HasBuilt());
    SpentCurrency = spent;
}

// With 4 items the house is complete at index 3. An empty list also counts as complete, since -1
// >= -1, and this keeps the callers from reading an item that does not exist.
bool IslandHouse::HasBuilt() const { return _lastBuildPartIndex >= static_cast<int>(SortedPartsToBuild.size()) - 1; }

bool IslandHouse::AvailableToBuildNextPart(int playerCurrency) const {
    if (HasBuilt()) return false;
    return playerCurrency >= GetNextPartRequiredCurrency();
}

int IslandHouse::GetNextPartRequiredCurrency() const {
    if (HasBuilt()) return 0;
    return SortedPartsToBuild[static_cast<size_t>(_lastBuildPartIndex + 1)].RequiredCurrency;
}

int IslandHouse::Build() {
    if (HasBuilt()) return _lastBuildPartIndex;
    // The HasBuilt check above guarantees that this index is in range.
    auto& item = SortedPartsToBuild[static_cast<size_t>(_lastBuildPartIndex + 1)];
    const int cost = item.RequiredCurrency;
    SpentCurrency += cost;
    // The whole cost is paid in one call, because an item drops in only when its spent amount
    // equals its required one.
    item.Build(cost);
    // Must come before the next HasBuilt check, or the last item would not start the extra
    // objects.
    ++_lastBuildPartIndex;
    if (HasBuilt()) {
        engine::GameObject* house = _houseTransform.Get();
        // Tied to the house: an unloaded island drops nothing in.
        tween::Tween::DelayedCall(kOtherPartsDelay, [this] { BuildOtherParts(); }, true,
                                  house != nullptr ? house->LifetimeToken() : tween::Tween::Lifetime{});
    }
    return _lastBuildPartIndex;
}

void IslandHouse::SetActiveOtherParts(bool isActive) {
    engine::Transform* parts = _otherPartsTransform();
    if (parts == nullptr) return;
    for (int i = 0; i < parts->childCount(); ++i) parts->GetChild(i)->gameObject()->SetActive(isActive);
}

void IslandHouse::BuildOtherParts() {
    engine::Transform* parts = _otherPartsTransform();
    if (parts == nullptr) return;
    const meta::IslandItemBaseAnimation look = _metaSettings ? _metaSettings->IslandItemBaseAnimation : meta::IslandItemBaseAnimation{};
    for (int i = 0; i < parts->childCount(); ++i) {
        engine::Transform* child = parts->GetChild(i);
        // The authored position is the end of the drop, so it is kept before the child is lifted.
        const engine::Vector3 p = child->localPosition;
        // Lifts along the child's own up axis: an unrotated child at y 1 starts at y 3 and falls
        // back to 1.
        child->localPosition = p + kDropHeight * (child->localRotation * engine::Vector3(0, 1, 0));
        child->gameObject()->SetActive(true);
        // The link ends the tween with its object.
        tween::Tween::LocalMove(*child, p, look.Speed).SetEase(look.Ease).SetLink(child->gameObject());
    }
}

// Reports the first broken rule found: at least one item, no negative cost, and a sum equal to the
// house total. Costs of 30, 30 and 50 against a total of 100 are reported as 110.
std::string IslandHouse::Problem() const {
    if (SortedPartsToBuild.empty()) return "the house has no build item";
    // Wider than int, so that adding many large costs does not overflow.
    long long total = 0;
    for (size_t k = 0; k < SortedPartsToBuild.size(); ++k) {
        const int cost = SortedPartsToBuild[k].RequiredCurrency;
        if (cost < 0) return "build item " + std::to_string(k) + " costs " + std::to_string(cost);
        total += cost;
    }
    if (total != RequiredCurrency)
        return "the build items cost " + std::to_string(total) + " but the house total is " + std::to_string(RequiredCurrency);
    return {};
}

} // namespace Meta
