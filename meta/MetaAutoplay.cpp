/*
 * Plays the island scene through a scripted pointer, as a state machine advanced by Tick. Each
 * Tick attaches to the root, updates the two timers, lets a pending tap finish and then runs the
 * current step. Go is the way from one step to another and resets the timers and the drag counter.
 * Steps only move forward, and Build may skip Customize when the house cannot be finished. Panels
 * are looked up again on each Tick, since they come and go during play.
 */
#include "meta/MetaAutoplay.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/screens/TopBarScreensView.h"
#include "meta/CustomizationItem.h"
#include "meta/HoldButtonEvents.h"
#include "meta/MetaCameraView.h"
#include "meta/MetaCustomizationScreensView.h"
#include "meta/MetaInputScreensView.h"
#include "meta/MetaLockedScreensView.h"
#include "tween/Tween.h"
#include "ui/EventSystem.h"
#include "ui/Selectable.h"

#include <cmath>

namespace meta {

namespace {

// Give up waiting for a panel that does not come (a step the island does not need).
constexpr float kPatienceSeconds = 20;

template <class T> T* Find() { return engine::World::Current().FindObjectOfType<T>(); }

// Counts as shown when the pointer can find a point to tap on it; the point itself is dropped.
bool Shown(const engine::Handle<ui::Button>& button) {
    engine::Vector2 point;
    return game::ScriptedPointer::TapPointOf(button.Get(), point);
}

// A press there would land on a widget that takes it, rather than on the island view.
bool OverWidget(const engine::Vector2& point) {
    const ui::EventSystem* events = ui::EventSystem::current();
    const engine::GameObject* hit = events != nullptr ? events->Raycast(point) : nullptr;
    // The ray may hit a child of a widget, such as its label, so the parents are searched too.
    for (const engine::Transform* t = hit != nullptr ? hit->transform() : nullptr; t != nullptr; t = t->parent())
        if (t->gameObject()->GetComponent<ui::Selectable>() != nullptr || t->gameObject()->GetComponent<HoldButtonEvents>() != nullptr)
            return true;
    return false;
}

} // namespace

// Once a root has been found no other is adopted: when it is gone, _attached makes this return
// false, and Tick with it.
bool MetaAutoplay::Attach() {
    if (_root.Get() != nullptr) return true;
    if (_attached) return false; // the islands it played are gone
    auto* root = Find<MetaRoot>();
    if (root == nullptr) return false;
    _root = root;
    _attached = true;
    return true;
}

// A _swipeFrame of 0 means that no drag has begun, which both Swipe and Tick rely on.
void MetaAutoplay::Go(Step next) {
    _step = next;
    _settledFor = 0;
    _swipeFrame = 0;
    _stepTime = 0;
}

CustomizationItem* MetaAutoplay::ChooseOption(const MetaCustomizationScreensView& panel) {
    const CustomizationTab* tab = panel.ActiveTab();
    if (tab == nullptr) return nullptr;
    CustomizationItem* free = nullptr;
    CustomizationItem* owned = nullptr;
    // The first option with EnoughCurrency ends the search. With free options A (selected), B and
    // C (not selected), A is held first, B replaces it because A is selected, and C is passed
    // over. An owned option is used only when there is no free one, and the result is null when no
    // option fits.
    for (CustomizationItem* item : tab->CustomizationItems()) {
        if (item == nullptr || !item->gameObject()->activeInHierarchy()) continue;
        if (item->TagType() == TagType::EnoughCurrency) return item;
        if (item->TagType() == TagType::Free && (free == nullptr || free->IsSelected())) free = item;
        if (item->TagType() == TagType::Bought && owned == nullptr) owned = item;
    }
    return free != nullptr ? free : owned;
}

bool MetaAutoplay::Settled() const {
    const MetaCameraView* camera = _camera.Get();
    if (camera == nullptr || (camera->GameStatus && camera->GameStatus->IsBlocking()) || tween::Tween::IsTweening(camera->transform()))
        return false;
    // The absence of all three panels counts as unsettled, as between two panels.
    return Find<MetaInputScreensView>() != nullptr || Find<MetaCustomizationScreensView>() != nullptr || Find<MetaLockedScreensView>() != nullptr;
}

int MetaAutoplay::IslandUnderCamera() const {
    const MetaCameraView* camera = _camera.Get();
    // Rounding to the nearest island absorbs small offsets: a camera at 1.9 spacings counts as
    // island 2. Without a camera the answer is 0.
    return camera != nullptr ? static_cast<int>(std::lround(camera->transform()->localPosition.x / MetaCameraView::kIslandSpacing)) : 0;
}

bool MetaAutoplay::SwipeStart(engine::Vector2& point) {
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    // Heights are tried from near the middle outwards. Both ends must be free of widgets at the
    // same height, because a drag to the next island starts at the right end and a drag back at
    // the left.
    for (const float y : {0.45f, 0.55f, 0.35f, 0.65f, 0.25f}) {
        const engine::Vector2 right{0.8f * w, y * h};
        const engine::Vector2 left{0.2f * w, y * h};
        if (OverWidget(right) || OverWidget(left)) continue;
        point = right;
        return true;
    }
    return false;
}

// Needs one call per frame until it returns true. On a screen 1000 wide the span is 600: towards
// the next island it presses at 800, moves to 600, 400 and 200, and releases on the fifth call;
// the way back runs from 200 to 800. When no free start is found the counter stays at 0, so the
// next call tries again.
bool MetaAutoplay::Swipe(bool toNext) {
    engine::Vector2 start{0};
    if (_swipeFrame == 0 && !SwipeStart(start)) return false;
    const float span = 0.6f * static_cast<float>(engine::Screen::width());
    // Three moves over three frames, as a drag: a release past the edge of the tilt is a swipe however slow.
    const float step = toNext ? -span / 3 : span / 3;
    switch (_swipeFrame++) {
    case 0:
        if (!toNext) start.x -= span;
        _pointer.Press(start);
        return false;
    case 1:
    case 2:
    case 3:
        _pointer.MoveTo(_pointer.Position() + engine::Vector2{step, 0});
        return false;
    default:
        _pointer.Release();
        return true;
    }
}

void MetaAutoplay::Build() {
    if (Find<MetaCustomizationScreensView>() != nullptr) {
        // The house is complete (or was already): on to its options.
        _pointer.Release();
        Go(Step::Customize);
        return;
    }
    // No input panel yet means waiting, with no time limit here.
    MetaInputScreensView* input = Find<MetaInputScreensView>();
    if (input == nullptr) return;
    engine::Vector2 point;
    if (game::ScriptedPointer::TapPointOf(input->_btnBuildHouseInput.Get(), point)) {
        if (!_pointer.IsPressing()) _pointer.Press(point); // held: one item per input tick
        return;
    }
    // Let go as soon as the button cannot be pressed, so the hold does not carry over into the
    // next panel. The patience clock runs from the start of the step but is read only here, so a
    // long build is not cut short while the button is held.
    _pointer.Release();
    // Short of currency for the next item: this island's house waits; the offer is not taken.
    if (Shown(input->_btnGet100Currency) || Shown(input->_btnNoThanks100Currency) || _stepTime > kPatienceSeconds) Go(Step::Swipe);
}

// Spreads over many Ticks: open the options, tap one, wait until it is selected, then tap Done.
void MetaAutoplay::Customize() {
    MetaCustomizationScreensView* panel = Find<MetaCustomizationScreensView>();
    if (panel == nullptr) {
        if (_stepTime > kPatienceSeconds) Go(Step::Swipe);
        return;
    }
    if (!panel->IsCustomizing()) {
        _pointer.Tap(panel->_btnCustomize.Get());
        return;
    }
    // Set only after a tap on the option was accepted, so a failed tap leads to a new choice on
    // the next Tick. With nothing to choose, Done is tapped straight away.
    CustomizationItem* chosen = _chosen.Get();
    if (chosen == nullptr) {
        chosen = ChooseOption(*panel);
        if (chosen != nullptr && _pointer.Tap(chosen->_button.Get())) _chosen = chosen;
        else if (chosen == nullptr && _pointer.Tap(panel->_btnDone.Get())) Go(Step::Swipe);
        return;
    }
    // Bought (when it had a price) and selected: done customizing.
    if ((chosen->IsSelected() || _stepTime > kPatienceSeconds) && _pointer.Tap(panel->_btnDone.Get())) Go(Step::Swipe);
}

bool MetaAutoplay::Tick() {
    if (!Attach()) return false;
    if (_camera.Get() == nullptr) _camera = Find<MetaCameraView>();
    _stepTime += engine::Time::deltaTime();
    _settledFor = Settled() ? _settledFor + engine::Time::deltaTime() : 0;
    // While a tap is being finished the step is not run, so it cannot start another press on top.
    if (_pointer.FinishTap()) return true;

    switch (_step) {
    case Step::Build:
        Build();
        break;
    case Step::Customize:
        Customize();
        break;
    case Step::Swipe:
        // The settle test guards only the start; a drag under way must run on to its release.
        if (_swipeFrame == 0 && _settledFor < kSettleSeconds) break;
        // Taken again on each try until the drag begins, so it holds the island the swipe really
        // started from.
        if (_swipeFrame == 0) _islandBeforeSwipe = IslandUnderCamera();
        if (!Swipe(true)) break;
        Go(Step::SwipeBack);
        break;
    case Step::SwipeBack:
        if (_swipeFrame == 0 && _settledFor < kSettleSeconds) break;
        // Only a locked island is left again; an unlocked one is as good as the one before.
        if (_swipeFrame == 0 && (IslandUnderCamera() == _islandBeforeSwipe || Find<MetaLockedScreensView>() == nullptr)) {
            Go(Step::Return);
            break;
        }
        if (Swipe(false)) Go(Step::Return);
        break;
    case Step::Return: {
        // The swipe before this may still be moving the camera, so the exit waits as well.
        if (_settledFor < kSettleSeconds) break;
        const auto* panel = Find<MetaCustomizationScreensView>();
        const auto* bar = Find<game::TopBarScreensView>();
        // The panel's own back button is tried first and the top bar's quit button second. If
        // neither tap is accepted, the step stays and tries again.
        if ((panel != nullptr && _pointer.Tap(panel->_btnBackToGame.Get())) || (bar != nullptr && _pointer.Tap(bar->_btnQuitMeta.Get())))
            Go(Step::Left);
        break;
    }
    // Nothing is left to do, but Tick goes on returning true until the root is gone.
    case Step::Left:
        break;
    }
    return true;
}

} // namespace meta
