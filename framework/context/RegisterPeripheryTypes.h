#pragma once

namespace framework {

// Registers the data-asset, key, confirm dialog and default canvas types for files.
void RegisterPeripheryTypes();

} // namespace framework
