#pragma once

namespace graphics {

// Registers the rendering, particle and animation types for scene, template and asset files.
void RegisterTypes();

} // namespace graphics
