/*
 * Holds one dispatch's payload beside the binding's shared command makers and builds the command
 * of each step on request.
 */
#pragma once
#include <memory>
#include <tuple>
#include <vector>

#include "inject/CommandFactory.h"
#include "inject/CommandRun.h"
#include "inject/InjectionBinder.h"

namespace inject {

// A command run that carries one dispatch's payload.
template <class... Args>
class TypedCommandRun final : public CommandRun {
public:
    // The binding's command makers, shared with the binding.
    using Steps = std::vector<typename CommandFactory<Args...>::Make>;

    TypedCommandRun(CommandBinder& owner, InjectionBinder& binder, bool sequence, std::shared_ptr<const Steps> steps,
                    const Args&... args)
        : CommandRun(owner, sequence), binder_(binder), steps_(std::move(steps)), payload_(args...)
    {
    }

protected:
    [[nodiscard]] std::size_t StepCount() const override { return steps_->size(); }
    [[nodiscard]] std::shared_ptr<Command> MakeStep(std::size_t index) override
    {
        Injector injector(binder_);
        // The access is unchecked, so index must be below StepCount().
        return (*steps_)[index](injector, payload_);
    }

private:
    // A plain reference: the binder must outlive the run.
    InjectionBinder& binder_;
    // Shared ownership keeps the makers alive even if the binding goes first.
    std::shared_ptr<const Steps> steps_;
    typename CommandFactory<Args...>::Payload payload_;
};

} // namespace inject
