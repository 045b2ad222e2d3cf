#include "framework/process/ContinuousProcess.h"

namespace framework {

void ContinuousProcess::StartProcess()
{
    if (_isRunning)
        return;
    // Marked first: a process given back inside DoStart must not stay marked running.
    _isRunning = true;
    DoStart();
}

void ContinuousProcess::OnReturn()
{
    Process::OnReturn();
    _isRunning = false;
}

} // namespace framework
