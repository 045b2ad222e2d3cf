#pragma once
#include <any>
#include <memory>
#include <vector>

#include "inject/CommandBinding.h"
#include "inject/CommandRun.h"
#include "inject/ITriggerable.h"
#include "inject/Injectable.h"
#include "inject/InjectionBinder.h"
#include "inject/Signal.h"

namespace inject {

// Starts commands when signals are dispatched. Each dispatch makes fresh commands,
// injected from this binder's injection binder. Removal detaches every slot and
// cancels the runs that still wait, so a late release does nothing.
class CommandBinder : public Injectable, public ITriggerable {
public:
    // Takes its injection binder by injection.
    CommandBinder();
    // Uses the given injection binder.
    explicit CommandBinder(std::shared_ptr<InjectionBinder> injectionBinder);
    CommandBinder(const CommandBinder&) = delete;
    CommandBinder& operator=(const CommandBinder&) = delete;
    ~CommandBinder() override;

    // Takes the context's injection binder.
    void InjectMembers(Injector& injector) override;

    // The binding of a signal in this binder; binding the same signal again appends to it.
    template <class... Args>
    CommandBinding<Args...>& Bind(Signal<Args...>& signal);
    // Drops a signal's binding; runs already started go on.
    template <class... Args>
    void Unbind(Signal<Args...>& signal) { Unbind(signal.Core()); }
    // Drops every binding; runs already started go on.
    void UnbindAll();
    // The removal step of a context: drops every binding and cancels every run that still waits.
    void OnRemove();
    // Number of signals bound.
    [[nodiscard]] std::size_t BindingCount() const { return records_.size(); }
    // Number of runs not yet finished (waiting on a retained command).
    [[nodiscard]] std::size_t LiveRunCount() const { return runs_.size(); }

    // Ignores events: commands here are started by signals.
    void Trigger(int eventType, const std::any& data) override;

private:
    friend class CommandRun;

    struct Record {
        const SignalCore* key;
        std::weak_ptr<SignalCore> signal;
        ListenerId slot;
        std::unique_ptr<CommandBindingBase> binding;
    };

    [[nodiscard]] CommandBindingBase* Find(const std::weak_ptr<SignalCore>& signal);
    void Add(const std::weak_ptr<SignalCore>& signal, ListenerId slot, std::unique_ptr<CommandBindingBase> binding);
    void Unbind(const std::weak_ptr<SignalCore>& signal);
    void Drop(const CommandBindingBase& binding);
    [[nodiscard]] InjectionBinder& RequireBinder() const;
    void Start(std::shared_ptr<CommandRun> run);
    void Forget(const CommandRun& run);

    template <class... Args>
    void Run(CommandBinding<Args...>& binding, const Args&... args)
    {
        InjectionBinder& binder = RequireBinder();
        auto steps = binding.GetSteps();
        const bool sequence = binding.IsSequence();
        if (binding.IsOnce())
            Drop(binding);  // frees the binding: only the copies above are used below
        Start(std::make_shared<TypedCommandRun<Args...>>(*this, binder, sequence, std::move(steps), args...));
    }

    std::shared_ptr<InjectionBinder> injectionBinder_;
    std::vector<Record> records_;
    std::vector<std::shared_ptr<CommandRun>> runs_;
};

template <class... Args>
CommandBinding<Args...>& CommandBinder::Bind(Signal<Args...>& signal)
{
    if (auto* found = Find(signal.Core()))
        return static_cast<CommandBinding<Args...>&>(*found);
    auto binding = std::make_unique<CommandBinding<Args...>>();
    CommandBinding<Args...>* typed = binding.get();
    const ListenerId slot = signal.AddCommandSlot([this, typed](const Args&... args) { Run(*typed, args...); });
    Add(signal.Core(), slot, std::move(binding));
    return *typed;
}

} // namespace inject
