#pragma once
#include <cstdint>

namespace inject {

// Identifies a listener or command slot on a signal, for its removal.
using ListenerId = std::uint64_t;

// The untyped part of a signal's state, through which a command binder detaches its slots.
class SignalCore {
public:
    virtual ~SignalCore();

    // Removes a listener, one-shot listener or command slot; unknown ids are ignored.
    virtual void Remove(ListenerId id) = 0;
    // True while a dispatch of this signal runs (nested ones included).
    [[nodiscard]] bool IsDispatching() const { return depth_ > 0; }

protected:
    // Counts a dispatch in and out; slots removed meanwhile are swept when the outermost ends.
    class DispatchScope {
    public:
        explicit DispatchScope(SignalCore& core) : core_(core) { ++core_.depth_; }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;
        ~DispatchScope();

    private:
        SignalCore& core_;
    };

    [[nodiscard]] ListenerId NextId() { return ++lastId_; }
    // Marks that removed slots wait to be swept.
    void MarkDirty();
    // Drops removed slots.
    virtual void Sweep() = 0;

private:
    ListenerId lastId_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

} // namespace inject
