#pragma once

namespace framework {

// Registers the framework's component types for scene and template files.
void RegisterTypes();

} // namespace framework
