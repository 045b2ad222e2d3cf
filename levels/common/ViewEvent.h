#pragma once
#include <functional>
#include <utility>

namespace levels {

// A component's plain event with one subscriber (its view or mediator). A copied component
// starts without a subscriber, so a clone never calls into the original's mediator.
template <class... Args>
class ViewEvent {
public:
    ViewEvent() = default;
    ViewEvent(const ViewEvent&) {}
    ViewEvent& operator=(const ViewEvent&) { return *this; }

    // Replaces the subscriber.
    void Set(std::function<void(Args...)> handler) { handler_ = std::move(handler); }
    void Clear() { handler_ = nullptr; }
    [[nodiscard]] bool HasSubscriber() const { return static_cast<bool>(handler_); }
    // Calls the subscriber, if any; it may clear or replace itself while it runs.
    void operator()(Args... args) const {
        if (!handler_) return;
        const auto running = handler_;
        running(args...);
    }

private:
    std::function<void(Args...)> handler_;
};

} // namespace levels
