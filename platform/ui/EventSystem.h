#pragma once
#include "PointerEventData.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>

namespace ui {

// Turns the engine's primary pointer into widget events, once per frame right
// after input: the topmost raycast-target graphic under the pointer (higher
// canvas sortingOrder first, then later in the hierarchy) takes the press;
// a release over the object that took the press clicks it. A press on an
// interactable selectable selects it; a press anywhere else clears the
// selection. The first enabled event system of the world is the current one.
class EventSystem : public engine::Component {
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other);

    // The event system that handles the pointer, or nullptr.
    [[nodiscard]] static EventSystem* current();

    [[nodiscard]] engine::GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(engine::GameObject* object);
    // Whether the pointer is over a widget that takes presses.
    [[nodiscard]] bool IsPointerOverGameObject() const;
    // The object of the topmost raycast-target graphic at a screen point, or nullptr.
    [[nodiscard]] engine::GameObject* Raycast(const engine::Vector2& screenPoint) const;
    // The object that took the current press, or nullptr.
    [[nodiscard]] engine::GameObject* pointerPress() const { return press_.Get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Process();
    void MoveEnter(engine::GameObject* target, const PointerEventData& data);
    engine::Handle<engine::GameObject> selected_;
    engine::Handle<engine::GameObject> press_;
    engine::Handle<engine::GameObject> enter_;
    engine::Vector2 pressPosition_{0.0f, 0.0f};
    int hookId_ = 0;
    uint64_t hookWorld_ = 0;
};

} // namespace ui
