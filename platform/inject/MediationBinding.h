#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "inject/MediatedView.h"
#include "inject/MediatorBase.h"

namespace inject {

class InjectionBinder;

// One view class's mediation: its mediator classes in binding order, and how the view is
// handed to them (as itself or as the binding's abstraction).
struct MediationBinding {
    // One mediator class of the binding.
    struct MediatorClass {
        std::type_index type;
        std::shared_ptr<MediatorBase> (*create)();
        void (*setView)(MediatorBase& mediator, const MediatedView& view);
    };

    std::type_index viewType;                  // the exact view class
    std::type_index abstraction;               // the type the view is bound and handed as
    std::vector<MediatorClass> mediators;      // in binding order
    void (*bindView)(InjectionBinder& binder, const MediatedView& view) = nullptr;    // binds the view as a non-injected value
    void (*unbindView)(InjectionBinder& binder) = nullptr;                            // drops that value again
    void (*injectView)(InjectionBinder& binder, const MediatedView& view) = nullptr;  // null for views never injected
};

} // namespace inject
