/*
 * Finds the widget under the pointer and turns button changes into enter, exit, down, up and click
 * events. Enabled systems sit in a shared list and each hooks Process into its world, but only the
 * current one acts. Process raycasts for the topmost graphic, climbs to the nearest handler object
 * and sends it the events, keeping the pressed and entered objects in handles between frames.
 * Enter events come only while the button is down, so there is no hover without a press.
 */
#include "EventSystem.h"

#include "Canvas.h"
#include "CanvasGroup.h"
#include "Graphic.h"
#include "IPointerHandler.h"
#include "RectTransform.h"
#include "Selectable.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"

#include <algorithm>
#include <vector>

namespace ui {
namespace {

// Kept in the order of enabling, so a system that is disabled and enabled again goes to the back.
std::vector<engine::Handle<EventSystem>>& Systems() {
    static std::vector<engine::Handle<EventSystem>> systems;
    return systems;
}

// An object whose handlers are all disabled does not count, so its events go to an ancestor
// instead.
bool HasHandler(const engine::GameObject* go) {
    for (IPointerHandler* h : go->GetComponents<IPointerHandler>())
        if (auto* c = dynamic_cast<engine::Component*>(h); c != nullptr && c->isActiveAndEnabled()) return true;
    return false;
}

// The nearest object from the hit one upward that handles pointer events.
engine::GameObject* HandlerOf(engine::GameObject* hit) {
    for (engine::GameObject* go = hit; go != nullptr; go = go->Parent())
        if (HasHandler(go)) return go;
    return nullptr;
}

template <class Fn> void Send(engine::GameObject* go, Fn fn) {
    if (go == nullptr || go->IsDestroyed()) return;
    // The enabled state is tested just before each call, so a handler switched off by an earlier
    // one is skipped.
    for (IPointerHandler* h : go->GetComponents<IPointerHandler>())
        if (auto* c = dynamic_cast<engine::Component*>(h); c != nullptr && c->isActiveAndEnabled()) fn(*h);
}

// Draw order: canvas order, then root order, then depth-first sibling order.
std::vector<int> DrawKey(const engine::GameObject* go, const Canvas& canvas, const std::vector<engine::GameObject*>& roots) {
    // The path is gathered from the leaf up and then reversed, so keys compare from canvas order
    // down. With order 0, root 1 and sibling 2 the key is {0, 1, 2}; its first child has {0, 1, 2,
    // 0}, which is greater, so children lie above their parent.
    std::vector<int> path;
    const engine::Transform* t = go->transform();
    for (; t->parent() != nullptr; t = t->parent()) path.push_back(t->GetSiblingIndex());
    const auto rootIt = std::find(roots.begin(), roots.end(), t->gameObject());
    path.push_back(static_cast<int>(rootIt - roots.begin()));
    path.push_back(canvas.sortingOrder);
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace

// Copies the base only. A copied hookId_ would let the copy's OnDisable remove the original's
// hook.
EventSystem::EventSystem(const EventSystem& other) : engine::Component(other) {}

EventSystem* EventSystem::current() {
    auto& systems = Systems();
    // Dropping dead handles first lets the loop below dereference each one.
    std::erase_if(systems, [](const engine::Handle<EventSystem>& h) { return h.Get() == nullptr; });
    for (const auto& h : systems)
        if (h->isActiveAndEnabled()) return h.Get();
    return nullptr;
}

void EventSystem::SetSelectedGameObject(engine::GameObject* object) { selected_.Reset(object); }

bool EventSystem::IsPointerOverGameObject() const {
    const engine::Vector3 p = engine::Input::mousePosition();
    // A raycast-target graphic counts here even when nothing above it handles pointer events.
    return Raycast({p.x, p.y}) != nullptr;
}

engine::GameObject* EventSystem::Raycast(const engine::Vector2& screenPoint) const {
    engine::World* world = engine::World::CurrentOrNull();
    if (world == nullptr) return nullptr;
    const std::vector<engine::GameObject*> roots = world->RootObjects();
    engine::GameObject* best = nullptr;
    std::vector<int> bestKey;
    for (Graphic* g : world->FindObjectsOfType<Graphic>()) {
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        const RectTransform* rt = g->rectTransform();
        // The outermost canvas supplies the sorting order for everything under it.
        const Canvas* canvas = Canvas::RootOf(g->gameObject());
        if (rt == nullptr || canvas == nullptr) continue;
        if (!CanvasGroup::Of(g->gameObject()).blocksRaycasts) continue;
        if (!rt->ScreenRect().Contains(screenPoint)) continue;
        std::vector<int> key = DrawKey(g->gameObject(), *canvas, roots);
        // Vectors compare element by element; on equal keys, as for two graphics of one object,
        // the first found stays.
        if (best == nullptr || key > bestKey) {
            best = g->gameObject();
            bestKey = std::move(key);
        }
    }
    return best;
}

void EventSystem::OnEnable() {
    Systems().push_back(engine::Handle<EventSystem>(this));
    engine::World& world = engine::World::Current();
    // The serial ties the hook id to this world, so OnDisable does not remove a hook with the same
    // id from a later one.
    hookWorld_ = world.serial();
    hookId_ = world.AddPhaseHook(engine::Phase::AfterInput, [this] { Process(); });
}

void EventSystem::OnDisable() {
    std::erase_if(Systems(), [this](const engine::Handle<EventSystem>& h) { return h.GetEvenIfDestroyed() == this; });
    engine::World* world = engine::World::CurrentOrNull();
    if (hookId_ != 0 && world != nullptr && world->serial() == hookWorld_) world->RemovePhaseHook(hookId_);
    hookId_ = 0;
    // The press and the entered object are forgotten without up or exit events; the selection is
    // kept.
    press_.Reset();
    enter_.Reset();
}

void EventSystem::MoveEnter(engine::GameObject* target, const PointerEventData& data) {
    engine::GameObject* old = enter_.Get();
    if (old == target) return;
    // Stored before the events go out, so enter_ already names the new target while handlers run.
    enter_.Reset(target);
    Send(old, [&](IPointerHandler& h) { h.OnPointerExit(data); });
    Send(target, [&](IPointerHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::Process() {
    // Each enabled system has its own hook; without this check one press would be handled several
    // times.
    if (current() != this) return;
    const engine::Vector3 p3 = engine::Input::mousePosition();
    const engine::Vector2 pos{p3.x, p3.y};
    PointerEventData data{pos, pressPosition_, press_.Get()};

    if (engine::Input::GetMouseButtonDown(0)) {
        engine::GameObject* hit = Raycast(pos);
        engine::GameObject* handler = HandlerOf(hit);
        pressPosition_ = pos;
        data.pressPosition = pos;
        data.pointerPress = handler;
        MoveEnter(handler, data);
        // The selectable is sought from the hit graphic, not from the handler, so the two can be
        // different objects.
        Selectable* selectable = hit != nullptr ? hit->GetComponentInParent<Selectable>() : nullptr;
        const bool selects = selectable != nullptr && selectable->isActiveAndEnabled() && selectable->IsInteractable();
        SetSelectedGameObject(selects ? selectable->gameObject() : nullptr);
        // Set before the down event, so pointerPress() already gives the handler during it.
        press_.Reset(handler);
        Send(handler, [&](IPointerHandler& h) { h.OnPointerDown(data); });
    } else if (engine::Input::GetMouseButton(0)) {
        MoveEnter(HandlerOf(Raycast(pos)), data);
    }

    // Tested apart from the press, so a press and release within one frame still give down, up and
    // click.
    if (engine::Input::GetMouseButtonUp(0)) {
        // Found before the up event, so a handler that moves or hides widgets does not change
        // whether this is a click.
        engine::GameObject* over = HandlerOf(Raycast(pos));
        engine::GameObject* pressed = press_.Get();
        press_.Reset();
        data.pointerPress = pressed;
        Send(pressed, [&](IPointerHandler& h) { h.OnPointerUp(data); });
        if (pressed != nullptr && over == pressed) Send(pressed, [&](IPointerHandler& h) { h.OnPointerClick(data); });
        MoveEnter(nullptr, data); // a touch leaves when it lifts
    }
}

} // namespace ui
