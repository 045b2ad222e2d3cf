#pragma once
#include <coroutine>
#include <utility>
#include <exception>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace engine {

class AsyncOperation;

// What a routine waits for before it resumes.
struct NextFrame {};
struct WaitForSeconds { float seconds; };          // scaled game time
struct WaitForSecondsRealtime { float seconds; };  // unscaled time
struct WaitUntil { std::function<bool()> condition; };
struct WaitWhile { std::function<bool()> condition; };
class RoutineHandle;

class Routine;
struct RoutineState;

// A coroutine resumed once per frame by the World: co_yield one of the waits
// above, nullptr for one frame, an AsyncOperation, a RoutineHandle, or
// another Routine to run it to its end.
class Routine {
public:
    struct promise_type;
    using Wait = std::variant<NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil, WaitWhile,
                              std::shared_ptr<AsyncOperation>, std::shared_ptr<RoutineState>, std::unique_ptr<Routine>>;

    struct promise_type {
        Wait wait = NextFrame{};
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always yield_value(std::nullptr_t) { wait = NextFrame{}; return {}; }
        std::suspend_always yield_value(NextFrame w) { wait = w; return {}; }
        std::suspend_always yield_value(WaitForSeconds w) { wait = w; return {}; }
        std::suspend_always yield_value(WaitForSecondsRealtime w) { wait = w; return {}; }
        std::suspend_always yield_value(WaitUntil w) { wait = std::move(w); return {}; }
        std::suspend_always yield_value(WaitWhile w) { wait = std::move(w); return {}; }
        std::suspend_always yield_value(std::shared_ptr<AsyncOperation> op) { wait = std::move(op); return {}; }
        std::suspend_always yield_value(const RoutineHandle& other);
        std::suspend_always yield_value(Routine&& nested) { wait = std::make_unique<Routine>(std::move(nested)); return {}; }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    [[nodiscard]] bool valid() const { return static_cast<bool>(handle_); }
    [[nodiscard]] bool done() const { return !handle_ || handle_.done(); }
    // Runs to the next yield; returns false once finished.
    bool Resume();
    [[nodiscard]] promise_type& promise() { return handle_.promise(); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

// The record of one running routine, shared with its handles.
struct RoutineState {
    std::vector<Routine> stack;   // the outer routine first, nested ones after it
    class Component* owner = nullptr;
    bool running = true;
    long notBeforeFrame = 0;     // a wait is never satisfied in the frame it began
    double waitStart = 0;
    bool resuming = false;       // inside its own resume: stopping must not free its frames
};

// Names a running routine; empty after it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    [[nodiscard]] bool IsRunning() const { return state_ && state_->running; }
    [[nodiscard]] const std::shared_ptr<RoutineState>& state() const { return state_; }
    explicit operator bool() const { return IsRunning(); }

private:
    std::shared_ptr<RoutineState> state_;
};

inline std::suspend_always Routine::promise_type::yield_value(const RoutineHandle& other) {
    wait = other.state();
    return {};
}

} // namespace engine
