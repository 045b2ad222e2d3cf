#pragma once
#include <memory>

#include "inject/Injectable.h"

namespace inject {

class CommandRun;

// A short-lived action started by a signal: made fresh for each dispatch, injected, executed.
// A command that takes the signal's values declares `using Receives = std::tuple<A, B>;`
// and `void Receive(A, B);` (each type once, matched by type at compile time).
// Callbacks that outlive Execute should hold weak_from_this(): a cancelled run frees its commands.
class Command : public Injectable, public std::enable_shared_from_this<Command> {
public:
    ~Command() override;

    // Does the work.
    virtual void Execute() = 0;
    // Keeps the command (and its sequence) waiting past Execute, until Release or Fail.
    void Retain();
    // Ends a retained command; in a sequence the next command starts. Does nothing once failed or cancelled.
    void Release();
    // Ends the command and stops its sequence.
    void Fail();
    // True between Retain and Release or Fail.
    [[nodiscard]] bool IsRetained() const { return retained_; }
    // True once Fail was called.
    [[nodiscard]] bool IsFailed() const { return failed_; }

private:
    friend class CommandRun;

    std::weak_ptr<CommandRun> run_;
    bool retained_ = false;
    bool failed_ = false;
    bool executing_ = false;
};

} // namespace inject
