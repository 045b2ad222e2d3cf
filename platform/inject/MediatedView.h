#pragma once
#include <memory>
#include <typeindex>

namespace inject {

// A view handed to the mediation binder, with its exact class found at run time.
struct MediatedView {
    // The view's exact (most derived) class.
    std::type_index type;
    // The whole view object, whatever base it was handed in as.
    std::shared_ptr<void> object;

    // Describes a view held through any of its polymorphic bases.
    template <class B>
    [[nodiscard]] static MediatedView Of(const std::shared_ptr<B>& view)
    {
        static_assert(std::is_polymorphic_v<B>, "views are found by their dynamic class");
        return MediatedView{typeid(*view), std::shared_ptr<void>(view, dynamic_cast<void*>(view.get()))};
    }
    // The view as its exact class T (the caller has checked the type).
    template <class T>
    [[nodiscard]] std::shared_ptr<T> As() const { return std::static_pointer_cast<T>(object); }
};

} // namespace inject
