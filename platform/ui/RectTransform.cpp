/*
 * Computes a widget's rectangle from its anchors, recursing up through its parents to the root
 * canvas or the screen. Place works in canvas units with accumulated scale, and ScreenRect turns
 * its result into pixels. rect and SetSize use unscaled local sizes instead. Nothing is cached, so
 * each call walks the parents again.
 */
#include "RectTransform.h"

#include "Canvas.h"

#include "engine/GameObject.h"
#include "engine/Input.h"

namespace ui {
namespace {

float ScaleOf(const engine::GameObject* object) {
    const Canvas* root = Canvas::RootOf(object);
    if (root != nullptr) return root->scaleFactor();
    // With no enabled canvas above, the default reference height of Canvas applies.
    return static_cast<float>(engine::Screen::height()) / 2688.0f;
}

Rect ScreenInCanvasUnits(float scale) {
    // A scale of zero, as from a screen of no height, is replaced to avoid dividing by it.
    const float s = scale > 0 ? scale : 1.0f;
    return {0, 0, static_cast<float>(engine::Screen::width()) / s, static_cast<float>(engine::Screen::height()) / s};
}

bool IsRootCanvas(const engine::GameObject* object) {
    return object != nullptr && object->GetComponent<Canvas>() != nullptr && Canvas::RootOf(object) == object->GetComponent<Canvas>();
}

} // namespace

RectTransform::RectTransform(const RectTransform& other)
    : engine::Transform(), anchoredPosition(other.anchoredPosition), sizeDelta(other.sizeDelta), anchorMin(other.anchorMin),
      anchorMax(other.anchorMax), pivot(other.pivot) {
    // The base is default-constructed, so the local pose has to be copied by hand.
    localPosition = other.localPosition;
    localRotation = other.localRotation;
    localScale = other.localScale;
}

RectTransform::Placement RectTransform::Place() const {
    const engine::GameObject* go = gameObject();
    const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    if (IsRootCanvas(go)) return {ScreenInCanvasUnits(ScaleOf(go)), {1.0f, 1.0f}};
    // This outer rectangle stays in use when the parent is not a RectTransform.
    Placement outer{ScreenInCanvasUnits(ScaleOf(go)), {1.0f, 1.0f}};
    if (parentRect != nullptr) outer = parentRect->Place();
    const engine::Vector2 outerMin = outer.rect.min();
    const engine::Vector2 outerSize = outer.rect.size();
    const engine::Vector2 aMin = outerMin + anchorMin * outerSize;
    const engine::Vector2 aMax = outerMin + anchorMax * outerSize;
    const engine::Vector2 ownScale{localScale.x, localScale.y};
    // The anchor span already includes the parent's scale, so only sizeDelta is multiplied by it.
    // In a parent 1000 wide at scale 1, anchors 0 to 1, sizeDelta -100 and own scale 0.5 give 450.
    const engine::Vector2 size = ((aMax - aMin) + sizeDelta * outer.scale) * ownScale;
    const engine::Vector2 pivotAt = aMin + (aMax - aMin) * pivot + anchoredPosition * outer.scale;
    // Continuing that example with pivot 0.5 and anchoredPosition 20, the pivot lies at 520 and
    // the left edge at 295.
    const engine::Vector2 min = pivotAt - pivot * size;
    return {{min.x, min.y, size.x, size.y}, outer.scale * ownScale};
}

engine::Vector2 RectTransform::ParentSize() const {
    const engine::GameObject* go = gameObject();
    const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    if (parentRect == nullptr || IsRootCanvas(go)) return ScreenInCanvasUnits(ScaleOf(go)).size();
    return parentRect->rect().size();
}

Rect RectTransform::rect() const {
    if (IsRootCanvas(gameObject())) {
        const Rect screen = ScreenInCanvasUnits(ScaleOf(gameObject()));
        return {-pivot.x * screen.width, -pivot.y * screen.height, screen.width, screen.height};
    }
    const engine::Vector2 size = (anchorMax - anchorMin) * ParentSize() + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(const engine::Vector2& size) {
    // Solves rect() for sizeDelta: a width of 900 under a 1000-wide parent with anchors 0 to 1
    // needs -100.
    sizeDelta = size - (anchorMax - anchorMin) * ParentSize();
}

Rect RectTransform::ScreenRect() const {
    const Rect r = Place().rect;
    const float s = ScaleOf(gameObject());
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

} // namespace ui
