/*
 * Ties the widget classes to the type names that files use, in the one shared registry.
 */
#include "RegisterTypes.h"

#include "Button.h"
#include "Canvas.h"
#include "CanvasGroup.h"
#include "EventSystem.h"
#include "Image.h"
#include "RectTransform.h"
#include "Text.h"

#include "engine/TypeRegistry.h"

namespace ui {

void RegisterTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    // The names are separate strings, so renaming a class leaves the name in files unchanged.
    registry.Register<Canvas>("Canvas");
    registry.Register<RectTransform>("RectTransform");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    registry.Register<Selectable>("Selectable");
    registry.Register<Button>("Button");
    registry.Register<EventSystem>("EventSystem");
}

} // namespace ui
