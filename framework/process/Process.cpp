/*
 * Provides the base steps of a pooled process, whose get and return hooks switch the active flag.
 */
#include "framework/process/Process.h"

#include "framework/process/IProcessProvider.h"
#include "inject/Injector.h"

namespace framework {

Process::~Process() = default;

void Process::InjectMembers(inject::Injector& injector)
{
    // Received as a shared pointer but kept weak, so this member does not keep the provider alive.
    std::shared_ptr<IProcessProvider> provider;
    injector(provider);
    ProcessProvider = provider;
}

void Process::OnCreate() {}

void Process::OnGet()
{
    _isActive = true;
}

void Process::OnReturn()
{
    _isActive = false;
}

} // namespace framework
