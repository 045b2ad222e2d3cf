#include "Callable.h"

namespace ui {

bool Callable::CallMethod(const std::string& method) {
    auto it = methods_.find(method);
    if (it == methods_.end()) return false;
    auto call = it->second; // the call may change the table
    call(*this);
    return true;
}

} // namespace ui
