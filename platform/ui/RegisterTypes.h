#pragma once

namespace ui {

// Registers the widget types for scene and template files.
void RegisterTypes();

} // namespace ui
