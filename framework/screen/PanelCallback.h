#pragma once
#include <functional>

namespace framework {

// A parameterless hook of a panel record.
using PanelCallback = std::function<void()>;

} // namespace framework
