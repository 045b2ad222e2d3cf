#pragma once
#include <functional>
#include <string>
#include <unordered_map>

namespace ui {

// Named no-argument methods that files can call (scene-set event listeners).
// A component derives from it and exposes its methods in its constructor:
//     Expose("EnableTutorial", &Level12ManagerView::EnableTutorial);
// The table binds the object at call time, so copies of the component call
// their own methods.
class Callable {
public:
    virtual ~Callable() = default;
    // Calls the method of that name; false when it is not exposed.
    bool CallMethod(const std::string& method);
    [[nodiscard]] bool HasMethod(const std::string& method) const { return methods_.contains(method); }

protected:
    template <class T> void Expose(const std::string& method, void (T::*member)()) {
        methods_[method] = [member](Callable& self) { (dynamic_cast<T&>(self).*member)(); };
    }
    void Expose(const std::string& method, std::function<void(Callable&)> call) { methods_[method] = std::move(call); }

private:
    std::unordered_map<std::string, std::function<void(Callable&)>> methods_;
};

} // namespace ui
