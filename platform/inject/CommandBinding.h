#pragma once
#include <memory>
#include <vector>

#include "inject/CommandBindingBase.h"
#include "inject/TypedCommandRun.h"

namespace inject {

// A signal's commands in one command binder: Bind(signal).To<A>().To<B>().InSequence().
template <class... Args>
class CommandBinding final : public CommandBindingBase {
public:
    // The steps in binding order.
    using Steps = typename TypedCommandRun<Args...>::Steps;

    CommandBinding() : steps_(std::make_shared<const Steps>()) {}

    // Appends a command class.
    template <class C>
    CommandBinding& To()
    {
        // Copied on write: runs already started keep the steps they began with.
        auto steps = std::make_shared<Steps>(*steps_);
        steps->push_back(&CommandFactory<Args...>::template MakeOf<C>);
        steps_ = std::move(steps);
        return *this;
    }
    // Each next command starts when the previous one finishes (at the end of Execute, or at its Release).
    CommandBinding& InSequence()
    {
        sequence_ = true;
        return *this;
    }
    // The binding runs at the next dispatch only, then is dropped.
    CommandBinding& Once()
    {
        once_ = true;
        return *this;
    }
    // The current steps.
    [[nodiscard]] const std::shared_ptr<const Steps>& GetSteps() const { return steps_; }

private:
    std::shared_ptr<const Steps> steps_;
};

} // namespace inject
