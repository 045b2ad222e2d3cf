/*
 * Moves processes between two stores kept per type, a queue of inactive ones and a list of active
 * ones. Acquiring takes from the front of the queue, filling it first if it is empty, and
 * releasing appends to its back. Both update the stores before calling the process's hook.
 */
#include "framework/process/ProcessProvider.h"

#include <algorithm>

#include "inject/Injector.h"

namespace framework {

void ProcessProvider::InjectMembers(inject::Injector& injector)
{
    injector(InjectionBinder);
}

void ProcessProvider::Create(std::type_index type, Maker make)
{
    std::shared_ptr<Process> process = make();
    // Comes before OnCreate, so that hook can already use the injected members.
    InjectionBinder->InjectInto(*process);
    _activeDictionary[type];
    _inactiveDictionary[type].push_back(process);
    process->OnCreate();
}

std::shared_ptr<Process> ProcessProvider::Acquire(std::type_index type, Maker make)
{
    auto found = _inactiveDictionary.find(type);
    if (found == _inactiveDictionary.end() || found->second.empty())
        Create(type, make);
    // Looked up again, because Create may have added this type's queue after the search above.
    auto& inactive = _inactiveDictionary[type];
    std::shared_ptr<Process> process = inactive.front();
    inactive.pop_front();
    _activeDictionary[type].push_back(process);
    process->OnGet();
    return process;
}

bool ProcessProvider::Release(std::type_index type, const Process* process)
{
    auto found = _activeDictionary.find(type);
    if (found == _activeDictionary.end())
        return false;
    auto& active = found->second;
    const auto it = std::find_if(active.begin(), active.end(), [&](const auto& p) { return p.get() == process; });
    if (it == active.end())
        return false;
    // Keeps the process alive past the erase, which destroys the pointer that the iterator refers
    // to.
    std::shared_ptr<Process> returned = *it;
    active.erase(it);
    _inactiveDictionary[type].push_back(returned);
    returned->OnReturn();
    return true;
}

void ProcessProvider::ClearInactive()
{
    _inactiveDictionary.clear();
}

} // namespace framework
