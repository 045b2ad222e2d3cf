#pragma once
#include "Object.h"

#include <memory>

namespace engine {

// A weak reference to a scene object or component. It reads empty once its
// target is destroyed (from the Destroy call on, not only once freed).
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) { Reset(other.Get()); }

    void Reset(T* target = nullptr) {
        ptr_ = target;
        object_ = nullptr;
        ref_.reset();
        if (target == nullptr) return;
        if constexpr (std::is_base_of_v<Object, T>)
            object_ = static_cast<const Object*>(target);
        else
            object_ = dynamic_cast<const Object*>(target); // an interface of a component
        if (object_ != nullptr) ref_ = object_->weak_from_this();
    }

    // The target, or nullptr when missing or destroyed.
    [[nodiscard]] T* Get() const {
        if (ptr_ == nullptr || ref_.expired()) return nullptr;
        return object_->IsDestroyed() ? nullptr : ptr_;
    }
    // The target even if destroyed this frame, or nullptr once freed.
    [[nodiscard]] T* GetEvenIfDestroyed() const { return ref_.expired() ? nullptr : ptr_; }

    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    [[nodiscard]] bool operator==(const Handle& other) const { return Get() == other.Get(); }
    [[nodiscard]] bool operator==(const T* other) const { return Get() == other; }

private:
    T* ptr_ = nullptr;
    const Object* object_ = nullptr;
    std::weak_ptr<const Object> ref_;
};

} // namespace engine
