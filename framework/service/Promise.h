/*
 * Holds a one-time result and the callbacks waiting for it. Then, Catch and Finally go through
 * Attach, which queues a continuation while the promise is pending and otherwise runs it on the
 * spot. Resolve and Reject store the outcome, change the state and let Settle run the queue in the
 * order of attachment. No lock guards this state, so calls on one promise must not overlap between
 * threads.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace framework {

// A result settled later, once: resolved with a value or rejected with an error text.
// Continuations attached after settling run at once; each runs exactly once.
template <class T = void>
class Promise {
    using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;

public:
    using Pointer = std::shared_ptr<Promise>;
    using OnResolved = std::conditional_t<std::is_void_v<T>, std::function<void()>, std::function<void(const Stored&)>>;
    using OnRejected = std::function<void(const std::string&)>;
    enum class State { Pending, Resolved, Rejected };

    [[nodiscard]] static Pointer Create() { return std::make_shared<Promise>(); }

    // Settles with a value; ignored once settled.
    template <class... V>
    void Resolve(V&&... value)
    {
        if (state_ != State::Pending)
            return;
        // A void promise has no value to keep, so true stands in and value() is filled after
        // resolution for void as well.
        if constexpr (std::is_void_v<T>)
            value_ = true;
        else
            value_.emplace(std::forward<V>(value)...);
        // The state changes before any callback runs: a continuation attached from inside a
        // callback then runs at once, and a second settling from there is ignored.
        state_ = State::Resolved;
        Settle();
    }
    // Settles with an error; ignored once settled.
    void Reject(std::string error)
    {
        if (state_ != State::Pending)
            return;
        error_ = std::move(error);
        state_ = State::Rejected;
        Settle();
    }
    // Runs on resolution.
    Promise& Then(OnResolved onResolved)
    {
        Attach(std::move(onResolved), nullptr);
        // This is the same promise, not a new one, so chained Then calls all receive the original
        // value, not the previous callback's result.
        return *this;
    }
    // Runs on rejection.
    Promise& Catch(OnRejected onRejected)
    {
        Attach(nullptr, std::move(onRejected));
        return *this;
    }
    // Runs once settled, either way.
    Promise& Finally(std::function<void()> onSettled)
    {
        // The variadic lambda fits both shapes of OnResolved: no argument for void, one value
        // otherwise.
        Attach([onSettled](auto&&...) { onSettled(); }, [onSettled](const std::string&) { onSettled(); });
        return *this;
    }

    [[nodiscard]] State state() const { return state_; }
    [[nodiscard]] bool IsPending() const { return state_ == State::Pending; }
    [[nodiscard]] bool IsResolved() const { return state_ == State::Resolved; }
    [[nodiscard]] bool IsRejected() const { return state_ == State::Rejected; }
    // The value once resolved.
    [[nodiscard]] const std::optional<Stored>& value() const { return value_; }
    // The error once rejected.
    [[nodiscard]] const std::string& error() const { return error_; }

private:
    struct Continuation {
        OnResolved resolved;
        OnRejected rejected;
    };

    void Attach(OnResolved resolved, OnRejected rejected)
    {
        if (state_ == State::Pending) {
            continuations_.push_back({std::move(resolved), std::move(rejected)});
            return;
        }
        Run({std::move(resolved), std::move(rejected)});
    }
    // Moving the queue out releases the callbacks and their captures when this returns. The
    // promise must stay alive until then, as Run reads its state for each one.
    void Settle()
    {
        auto continuations = std::move(continuations_);
        continuations_.clear();
        for (auto& continuation : continuations)
            Run(continuation);
    }
    // An empty slot is passed over, so a rejection does nothing to a continuation added by Then.
    void Run(const Continuation& continuation) const
    {
        if (state_ == State::Resolved && continuation.resolved) {
            if constexpr (std::is_void_v<T>)
                continuation.resolved();
            else
                continuation.resolved(*value_);
        } else if (state_ == State::Rejected && continuation.rejected) {
            continuation.rejected(error_);
        }
    }

    State state_ = State::Pending;
    std::optional<Stored> value_;
    std::string error_;
    std::vector<Continuation> continuations_;
};

} // namespace framework
