#include "inject/CommandRun.h"

#include <algorithm>

#include "inject/Command.h"
#include "inject/CommandBinder.h"

namespace inject {

CommandRun::CommandRun(CommandBinder& owner, bool sequence) : owner_(&owner), sequence_(sequence) {}

CommandRun::~CommandRun() = default;

void CommandRun::Continue(const std::shared_ptr<CommandRun>& run)
{
    CommandRun& self = *run;  // `run` keeps it alive while commands execute
    while (!self.stopped_ && self.next_ < self.StepCount()) {
        std::shared_ptr<Command> command;
        try {
            command = self.MakeStep(self.next_++);
            command->run_ = run;
            command->executing_ = true;
            command->Execute();
            command->executing_ = false;
        } catch (...) {
            if (command)
                command->executing_ = false;
            self.Finish();
            throw;
        }
        if (self.stopped_)
            return;  // failed or cancelled inside Execute
        if (command->retained_) {
            if (self.sequence_) {
                self.waiting_ = std::move(command);
                return;
            }
            self.retained_.push_back(std::move(command));
        }
    }
    if (!self.stopped_ && self.retained_.empty())
        self.Finish();
}

void CommandRun::Cancel()
{
    stopped_ = true;
    owner_ = nullptr;
    // Moved out first: a command's destructor may reach back into the run.
    auto waiting = std::move(waiting_);
    auto retained = std::move(retained_);
}

void CommandRun::Released(Command& command)
{
    if (stopped_)
        return;
    if (sequence_) {
        if (waiting_.get() != &command)
            return;
        const std::shared_ptr<Command> done = std::move(waiting_);
        Continue(shared_from_this());
        return;
    }
    const auto found = std::find_if(retained_.begin(), retained_.end(), [&](const auto& c) { return c.get() == &command; });
    if (found == retained_.end())
        return;
    const std::shared_ptr<Command> done = std::move(*found);
    retained_.erase(found);
    if (retained_.empty() && next_ >= StepCount())
        Finish();
}

void CommandRun::Failed(Command& command)
{
    if (stopped_)
        return;
    if (sequence_) {
        // A failure stops the sequence: nothing after it runs, a later release does nothing.
        const std::shared_ptr<CommandRun> keep = shared_from_this();
        Finish();
        return;
    }
    // Commands of a plain binding do not wait on each other: only this one ends.
    Released(command);
}

void CommandRun::Finish()
{
    stopped_ = true;
    CommandBinder* owner = owner_;
    owner_ = nullptr;
    auto waiting = std::move(waiting_);
    auto retained = std::move(retained_);
    if (owner != nullptr)
        owner->Forget(*this);
}

} // namespace inject
