#pragma once
#include "engine/GameObject.h"
#include "engine/Handle.h"

#include <string>

namespace ui {

// A listener set in a file: a method exposed by a component of the target object.
struct PersistentCall {
    engine::Handle<engine::GameObject> target; // an object path of the same file
    std::string method;

    template <class F> static void Fields(F& f) {
        f.Field("target", &PersistentCall::target);
        f.Field("method", &PersistentCall::method);
    }
};

} // namespace ui
