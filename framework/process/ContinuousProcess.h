#pragma once
#include "framework/process/Process.h"

namespace framework {

// A process that is started once per use.
class ContinuousProcess : public Process {
public:
    // Starts it unless it is running already.
    void StartProcess();
    // Running since StartProcess, until it is returned.
    [[nodiscard]] bool IsStarted() const { return _isRunning; }

    void OnReturn() override;

protected:
    // The work of a start.
    virtual void DoStart() = 0;

    bool _isRunning = false;
};

} // namespace framework
