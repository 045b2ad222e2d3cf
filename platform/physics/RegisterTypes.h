#pragma once

namespace physics {

// Makes the physics components known to scene and template files.
void RegisterTypes();

} // namespace physics
