#pragma once

namespace inject {

// The untyped part of a signal's command binding.
class CommandBindingBase {
public:
    virtual ~CommandBindingBase();

    // True when each next command waits for the previous one to finish.
    [[nodiscard]] bool IsSequence() const { return sequence_; }
    // True when the binding runs at one dispatch only.
    [[nodiscard]] bool IsOnce() const { return once_; }

protected:
    bool sequence_ = false;
    bool once_ = false;
};

} // namespace inject
