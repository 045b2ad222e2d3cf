/*
 * Shows the player's currency and animates its changes, and swaps the settings button for the quit
 * button while the islands are open. A change without a source or target rectangle simply counts
 * the number up or down; otherwise pooled icons fly between that rectangle and the currency icon.
 * Earned amounts are added to the number as icons land, while spent amounts are taken off when the
 * icons are sent. Callbacks hold handles, since the bar, an icon or a target can vanish during a
 * flight.
 */
#include "game/screens/TopBarScreensView.h"

#include "framework/util/RectTweens.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/data/PoolKey.h"
#include "tween/CounterFormat.h"
#include "tween/Tween.h"

namespace game {

namespace {

// An icon takes the size of the icon it flies to, over its flight.
void GrowTo(ui::RectTransform* icon, const ui::RectTransform& target) { (void)framework::RectTweens::Size(*icon, target.rect().size(), 1.5f); }

// A rectangle at x 100 with width 40 has its centre at 120.
engine::Vector2 ScreenCentre(const ui::RectTransform& rect) {
    const ui::Rect r = rect.ScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// Places the rectangle's centre on a screen point through its anchored position.
void PlaceCentreAt(ui::RectTransform& rect, const engine::Vector2& screenPoint) {
    const engine::Vector2 at = rect.anchoredPosition;
    const engine::Vector2 centre = ScreenCentre(rect);
    // Moves the rectangle 100 units as a probe, to measure how many screen pixels one anchored
    // unit covers under the current scaling.
    rect.anchoredPosition = at + engine::Vector2(100.0f);
    const engine::Vector2 perUnit = (ScreenCentre(rect) - centre) / 100.0f;
    const engine::Vector2 gap = screenPoint - centre;
    // If the probe moved the centre by 50 pixels, one unit is 0.5 pixels and a gap of 30 pixels
    // takes 60 units. An axis that did not move keeps its old position, which avoids a division by
    // zero.
    rect.anchoredPosition = {at.x + (perUnit.x != 0 ? gap.x / perUnit.x : 0.0f), at.y + (perUnit.y != 0 ? gap.y / perUnit.y : 0.0f)};
}

// The name is built on first use and then kept, so the returned reference stays valid.
const std::string& IconKey() {
    static const std::string key = PoolKeyName(PoolKey::UI_Currency_Icon);
    return key;
}

} // namespace

// These strings are the names by which the template wires the buttons.
TopBarScreensView::TopBarScreensView() {
    Expose("OnClick_OpenSettings", &TopBarScreensView::OnClick_OpenSettings);
    Expose("OnClick_QuitMeta", &TopBarScreensView::OnClick_QuitMeta);
}

void TopBarScreensView::Init(int currencyAmount) { SetCounter(currencyAmount); }

// Icons are stopped first and the balance written after, so the counter is left at the player's
// real amount.
void TopBarScreensView::OnLevelLoadingStarted(int playerCurrency) {
    KillAllAnimations();
    SetCounter(playerCurrency);
}

void TopBarScreensView::KillAllAnimations() {
    for (const auto& handle : _currencyTweenedObjects)
        if (ui::RectTransform* icon = handle.Get()) ReturnIcon(icon);
    _currencyTweenedObjects.clear();
}

void TopBarScreensView::OnClick_OpenSettings() { OpenSettings.Dispatch(); }

void TopBarScreensView::OnClick_QuitMeta() {
    // Switches the buttons before telling anyone, so the bar responds even if no listener does.
    ShowSettings(true);
    ShowQuitMeta(false);
    QuitMeta.Dispatch();
}

void TopBarScreensView::OnLoadMeta() {
    ShowSettings(false);
    ShowQuitMeta(true);
}

void TopBarScreensView::OnQuitMeta() {
    ShowSettings(true);
    ShowQuitMeta(false);
}

// A null rectangle means there is no place for icons to start from, so only the number moves.
void TopBarScreensView::OnStartCurrencyEarnAnimation(int currentCurrency, int addAmount, ui::RectTransform* fromRect) {
    if (fromRect == nullptr)
        AnimateEarnCurrency(currentCurrency, addAmount);
    else
        AnimateEarnCurrency(currentCurrency, addAmount, fromRect, _currencyIcon.Get());
}

void TopBarScreensView::OnCurrencyRemovingAnimationStarted(int currentCurrency, int spentAmount, ui::RectTransform* targetRect) {
    if (targetRect == nullptr)
        AnimateSpentCurrency(currentCurrency, spentAmount);
    else
        AnimateSpentCurrency(currentCurrency, spentAmount, _currencyIcon.Get(), targetRect);
}

// The balance already includes the gain, so the old amount is worked out backwards: 100 after
// gaining 30 counts from 70.
void TopBarScreensView::AnimateEarnCurrency(int current, int add) { CountCounter(current - add, current); }

// The reverse case: 70 left after spending 30 counts from 100.
void TopBarScreensView::AnimateSpentCurrency(int current, int spent) { CountCounter(current + spent, current); }

// Swells the currency icon to 1.2, counts for one second and lets the icon shrink back when the
// count completes.
void TopBarScreensView::CountCounter(int from, int to) {
    ui::RectTransform* icon = _currencyIcon.Get();
    if (icon != nullptr) tween::Tween::Scale(*icon, 1.2f, 0.1f).SetLink(icon);
    engine::Handle<ui::Text> counter = _txtPlayerCurrency;
    engine::Handle<ui::RectTransform> iconHandle = _currencyIcon;
    if (!counter) return;
    // Two counts on one text would overwrite each other in turn, so the earlier one goes first.
    tween::Tween::KillTarget(counter.Get());
    tween::Tween::Counter(from, to, 1.0f,
                          [counter](const std::string& value) {
                              if (auto* text = counter.Get()) text->SetText(value);
                          },
                          false, LifetimeToken())
        .SetTarget(counter.Get())
        .OnComplete([iconHandle] {
            if (auto* i = iconHandle.Get()) tween::Tween::Scale(*i, 1.0f, 0.1f).SetLink(i);
        });
}

void TopBarScreensView::AnimateEarnCurrency(int current, int add, ui::RectTransform* from, ui::RectTransform* target) {
    const int n = _iconAmountLimit;
    if (n < 1 || from == nullptr) return;
    // Without icons to fly, the number still has to arrive.
    if (!Pool || !Pool->Has(IconKey())) {
        AnimateEarnCurrency(current, add);
        return;
    }
    // Kept as a fraction: 25 over 10 icons is 2.5 each.
    const double share = static_cast<double>(add) / n;
    // Shared by the landing callbacks, which outlive this call. With a balance of 100 after
    // earning 30 over 10 icons, it starts at 70 and grows by 3 per landing.
    auto running = std::make_shared<double>(current - add);
    const engine::Vector2 start = ScreenCentre(*from);
    engine::Handle<TopBarScreensView> self(this);
    engine::Handle<ui::RectTransform> targetHandle(target);
    for (int i = 0; i < n; ++i) {
        ui::RectTransform* icon = TakeIcon(0);
        if (icon == nullptr) continue;
        PlaceCentreAt(*icon, start);
        engine::Handle<ui::RectTransform> iconHandle(icon);
        if (target != nullptr) GrowTo(icon, *target);
        const engine::Vector2 burst = engine::Random::insideUnitCircle() * _circleMultiplier;
        framework::RectTweens::AnchorPos(*icon, icon->anchoredPosition + burst, 0.5f)
            .SetEase(tween::Ease::InOutQuart)
            .SetDelay(static_cast<float>(i) * 0.1f)
            .OnComplete([self, iconHandle, targetHandle, running, share] {
                TopBarScreensView* bar = self.Get();
                ui::RectTransform* flying = iconHandle.Get();
                if (bar == nullptr || flying == nullptr) return;
                bar->FlyTo(flying, targetHandle.Get(), 0.0f, [self, iconHandle, targetHandle, running, share] {
                    TopBarScreensView* b = self.Get();
                    if (b == nullptr) return;
                    PunchParent(targetHandle.Get());
                    if (auto* r = iconHandle.Get()) b->ReturnIcon(r);
                    *running += share;
                    // Only the displayed number is rounded; the running sum keeps its fraction, so
                    // rounding errors do not add up.
                    b->SetCounter(tween::RoundHalfToEven(*running));
                });
            });
    }
}

// Up to the icon limit each unit gets its own icon. Above it the icons share the amount: 30 spent
// with a limit of 10 sends 10 icons worth 3 each. A spend of zero or less does nothing.
void TopBarScreensView::AnimateSpentCurrency(int current, int spent, ui::RectTransform* from, ui::RectTransform* target) {
    double share = 1;
    int k = spent;
    if (spent > _iconAmountLimit) {
        share = static_cast<double>(spent) / _iconAmountLimit;
        k = _iconAmountLimit;
    }
    if (k <= 0 || from == nullptr) return;
    if (!Pool || !Pool->Has(IconKey())) {
        AnimateSpentCurrency(current, spent);
        return;
    }
    // Starts from the amount before the spend, as current is what remains.
    double running = current + spent;
    const engine::Vector2 start = ScreenCentre(*from);
    engine::Handle<TopBarScreensView> self(this);
    engine::Handle<ui::RectTransform> targetHandle(target);
    const int unit = static_cast<int>(tween::RoundHalfToEven(share));
    for (int i = 0; i < k; ++i) {
        running -= share;
        // Runs inside the loop and not on landing, so the number has fallen before the first icon
        // arrives.
        SetCounter(tween::RoundHalfToEven(running));
        ui::RectTransform* icon = TakeIcon(1);
        if (icon == nullptr) continue;
        PlaceCentreAt(*icon, start);
        engine::Handle<ui::RectTransform> iconHandle(icon);
        if (target != nullptr) GrowTo(icon, *target);
        FlyTo(icon, target, static_cast<float>(i) * 0.1f, [self, iconHandle, targetHandle, unit] {
            TopBarScreensView* b = self.Get();
            if (b == nullptr) return;
            PunchParent(targetHandle.Get());
            if (auto* r = iconHandle.Get()) {
                r->localScale = engine::Vector3(1.0f);
                b->ReturnIcon(r);
            }
            b->SpentAnimationUnitComplete.Dispatch(unit);
        });
    }
}

// Moves an icon to a target that may itself be moving, by tweening a progress from 0 to 1 and
// placing the icon anew at each step. At half time InQuad gives 0.25, so an icon going from x 0 to
// 200 stands at 50.
void TopBarScreensView::FlyTo(ui::RectTransform* icon, ui::RectTransform* target, float delay, std::function<void()> arrived) {
    engine::Handle<ui::RectTransform> iconHandle(icon);
    engine::Handle<ui::RectTransform> targetHandle(target);
    auto from = std::make_shared<engine::Vector2>(ScreenCentre(*icon));
    // Without a target the icon stays where it is, but arrived still runs at the end.
    auto last = std::make_shared<engine::Vector2>(target != nullptr ? ScreenCentre(*target) : *from);
    auto progress = std::make_shared<float>(0.0f);
    tween::Tween::To([progress] { return *progress; },
                     [iconHandle, targetHandle, from, last, progress](float t) {
                         *progress = t;
                         // Follows the target while it exists; once it is gone, the flight ends at
                         // its last known centre.
                         if (auto* goal = targetHandle.Get()) *last = ScreenCentre(*goal);
                         if (auto* r = iconHandle.Get()) PlaceCentreAt(*r, *from + (*last - *from) * t);
                     },
                     1.0f, 1.5f)
        .SetEase(tween::Ease::InQuad)
        .SetDelay(delay)
        .SetTarget(icon)
        .SetLink(icon)
        .OnComplete(std::move(arrived));
}

// Takes an icon from the pool as a child of the bar and notes it for KillAllAnimations. Returns
// null if there is no pool, no object, or an object without a RectTransform, so callers must
// check.
ui::RectTransform* TopBarScreensView::TakeIcon(int siblingIndex) {
    engine::GameObject* object = Pool ? Pool->Get(IconKey(), transform()) : nullptr;
    if (object == nullptr) return nullptr;
    auto* icon = dynamic_cast<ui::RectTransform*>(object->transform());
    if (icon == nullptr) {
        Pool->Return(object);
        return nullptr;
    }
    // Keeps the index between 0 and the last child: index 1 with a single child becomes 0.
    icon->SetSiblingIndex(std::min(siblingIndex, std::max(0, transform()->childCount() - 1)));
    icon->localScale = engine::Vector3(1.0f);
    _currencyTweenedObjects.emplace_back(icon);
    return icon;
}

// Tweens stop before the icon goes back, or one could still move it after the pool has handed it
// out again.
void TopBarScreensView::ReturnIcon(ui::RectTransform* icon) {
    tween::Tween::KillTarget(icon);
    if (Pool) Pool->Return(icon->gameObject());
}

void TopBarScreensView::PunchParent(ui::RectTransform* target) {
    if (target == nullptr) return;
    engine::Transform* parent = target->parent();
    if (parent == nullptr) return;
    // Several icons land in quick succession, so each punch replaces the last and restarts from
    // 1.2.
    tween::Tween::KillTarget(parent);
    parent->localScale = engine::Vector3(1.2f);
    tween::Tween::Scale(*parent, 1.0f, 0.2f).SetEase(tween::Ease::OutQuad).SetLink(parent);
}

// Writes the number at once, in plain digits without grouping.
void TopBarScreensView::SetCounter(long long value) {
    ui::Text* text = _txtPlayerCurrency.Get();
    if (text == nullptr) return;
    tween::Tween::KillTarget(text); // a running count would write over it
    text->SetText(std::to_string(value));
}

// Gives an empty string when there is no text element.
std::string TopBarScreensView::CounterText() const {
    const ui::Text* text = _txtPlayerCurrency.Get();
    return text != nullptr ? text->text : std::string();
}

void TopBarScreensView::ShowSettings(bool shown) {
    if (auto* button = _btnSettings.Get()) button->gameObject()->SetActive(shown);
}

void TopBarScreensView::ShowQuitMeta(bool shown) {
    if (auto* button = _btnQuitMeta.Get()) button->gameObject()->SetActive(shown);
}

} // namespace game
