#pragma once

namespace meta {

// Makes the meta game's types known to files and adds its part to the shell's contexts.
void RegisterTypes();

} // namespace meta
