/*
 * Ties signals to command bindings through one record per live signal, which holds the listener
 * slot and owns the binding. A dispatch reaches Run, which copies what it needs from the binding
 * and passes a new run to Start. Runs are listed until they finish or are cancelled, so dropping a
 * binding does not stop them.
 */
#include "inject/CommandBinder.h"

#include <algorithm>

#include "inject/InjectionException.h"
#include "inject/Injector.h"

namespace inject {

CommandBinder::CommandBinder() = default;

CommandBinder::CommandBinder(std::shared_ptr<InjectionBinder> injectionBinder) : injectionBinder_(std::move(injectionBinder)) {}

CommandBinder::~CommandBinder()
{
    OnRemove();
}

void CommandBinder::InjectMembers(Injector& injector)
{
    injector(injectionBinder_);
}

CommandBindingBase* CommandBinder::Find(const std::weak_ptr<SignalCore>& signal)
{
    // A freed signal locks to null and matches nothing, since expired records are erased before
    // the search.
    const std::shared_ptr<SignalCore> live = signal.lock();
    // A record of a freed signal whose address came back is stale.
    std::erase_if(records_, [](const Record& r) { return r.signal.expired(); });
    for (Record& record : records_)
        if (record.key == live.get())
            return record.binding.get();
    return nullptr;
}

void CommandBinder::Add(const std::weak_ptr<SignalCore>& signal, ListenerId slot, std::unique_ptr<CommandBindingBase> binding)
{
    records_.push_back(Record{signal.lock().get(), signal, slot, std::move(binding)});
}

void CommandBinder::Unbind(const std::weak_ptr<SignalCore>& signal)
{
    const std::shared_ptr<SignalCore> live = signal.lock();
    if (!live)
        return;
    const auto found = std::find_if(records_.begin(), records_.end(), [&](const Record& r) { return r.key == live.get(); });
    if (found == records_.end())
        return;
    live->Remove(found->slot);
    // Moved out so that the binding is destroyed only after the list is whole again.
    const Record dropped = std::move(*found);
    records_.erase(found);
}

void CommandBinder::UnbindAll()
{
    auto records = std::move(records_);
    records_.clear();
    for (const Record& record : records)
        if (const auto live = record.signal.lock())
            live->Remove(record.slot);
}

void CommandBinder::OnRemove()
{
    UnbindAll();
    // Emptied first, so the loop walks a list nothing else can change. Cancel clears the run's
    // owner, so a cancelled run does not call Forget.
    auto runs = std::move(runs_);
    runs_.clear();
    for (const auto& run : runs)
        run->Cancel();
}

void CommandBinder::Trigger(int, const std::any&) {}

void CommandBinder::Drop(const CommandBindingBase& binding)
{
    // Run has only the binding at hand, so the record is found by the binding's address.
    const auto found = std::find_if(records_.begin(), records_.end(), [&](const Record& r) { return r.binding.get() == &binding; });
    if (found == records_.end())
        return;
    if (const auto live = found->signal.lock())
        live->Remove(found->slot);
    const Record dropped = std::move(*found);
    records_.erase(found);
}

InjectionBinder& CommandBinder::RequireBinder() const
{
    // Checked at dispatch, before a once-only binding is dropped, so a throw here leaves it bound.
    if (!injectionBinder_)
        throw InjectionException("The command binder has no injection binder to make its commands with");
    return *injectionBinder_;
}

void CommandBinder::Start(std::shared_ptr<CommandRun> run)
{
    // Listed before it executes: a run whose commands all finish at once calls Forget inside
    // Continue, and listing it afterwards would keep it for good.
    runs_.push_back(run);
    CommandRun::Continue(run);
}

void CommandBinder::Forget(const CommandRun& run)
{
    std::erase_if(runs_, [&](const auto& r) { return r.get() == &run; });
}

} // namespace inject
