#pragma once
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Routine.h"
#include "framework/process/ContinuousProcess.h"
#include "framework/process/IProcessProvider.h"
#include "framework/process/IUpdateProvider.h"
#include "inject/Injector.h"

namespace framework {

// A process whose work is a routine on its context's update provider. T is the concrete
// class, the key it returns itself under when AutoReturn is set.
template <class T>
class RoutineProcess : public ContinuousProcess {
public:
    void InjectMembers(inject::Injector& injector) override
    {
        ContinuousProcess::InjectMembers(injector);
        injector(UpdateProvider);
    }

    std::shared_ptr<IUpdateProvider> UpdateProvider;
    // Give the process back to its provider when its routine ends.
    bool AutoReturn = false;

protected:
    void DoStart() override { UpdateProvider->StartRoutine(Enumerator()); }
    // The work, over frames.
    virtual engine::Routine Routine() = 0;

private:
    engine::Routine Enumerator()
    {
        co_yield Routine();
        if (!AutoReturn)
            co_return;
        const std::shared_ptr<IProcessProvider> provider = ProcessProvider.lock();
        const bool returned = provider != nullptr && provider->template Return<T>(this);
        engine::Log::Info(std::string("Return successful = ") + (returned ? "True" : "False"));
    }
};

} // namespace framework
