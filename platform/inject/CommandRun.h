#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace inject {

class Command;
class CommandBinder;

// One dispatch's pass through one command binding: makes and executes its commands in
// order; in a sequence it waits on a retained command until that one is released.
class CommandRun : public std::enable_shared_from_this<CommandRun> {
public:
    CommandRun(CommandBinder& owner, bool sequence);
    CommandRun(const CommandRun&) = delete;
    CommandRun& operator=(const CommandRun&) = delete;
    virtual ~CommandRun();

    // Executes commands until the end, a failure, or (in a sequence) a retained command.
    static void Continue(const std::shared_ptr<CommandRun>& run);
    // Stops the run for good and lets its commands go; later releases do nothing.
    void Cancel();
    // True once the run ended, failed or was cancelled.
    [[nodiscard]] bool IsStopped() const { return stopped_; }
    // True while a sequence waits on a retained command.
    [[nodiscard]] bool IsWaiting() const { return waiting_ != nullptr; }

protected:
    // Number of commands of the binding.
    [[nodiscard]] virtual std::size_t StepCount() const = 0;
    // Makes, injects, hands the payload to and post-constructs the command of a step.
    [[nodiscard]] virtual std::shared_ptr<Command> MakeStep(std::size_t index) = 0;

private:
    friend class Command;

    void Released(Command& command);
    void Failed(Command& command);
    void Finish();

    CommandBinder* owner_;
    bool sequence_;
    bool stopped_ = false;
    std::size_t next_ = 0;
    std::shared_ptr<Command> waiting_;
    std::vector<std::shared_ptr<Command>> retained_;
};

} // namespace inject
