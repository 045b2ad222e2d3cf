/*
 * Drives a process through hooks that can each ask for its return. Starting runs OnStart and then
 * registers three callbacks with the update provider. When a hook sets its flag, the process goes
 * back to its pool, and the pool's call to OnReturn removes the callbacks. They capture a raw
 * this, so they must be removed before the object dies.
 */
#pragma once
#include <memory>

#include "framework/process/ContinuousProcess.h"
#include "framework/process/IProcessProvider.h"
#include "framework/process/IUpdateProvider.h"
#include "inject/Injector.h"

namespace framework {

// A process driven by its provider's frame, fixed-step and late callbacks until one of its
// hooks says it should return. T is the key it returns itself under.
template <class T>
class UpdatedProcess : public ContinuousProcess {
public:
    // Covers a process destroyed without being returned; UpdateProvider is still usable here
    // because members are destroyed after this body.
    ~UpdatedProcess() override { StopListening(); }

    void InjectMembers(inject::Injector& injector) override
    {
        ContinuousProcess::InjectMembers(injector);
        injector(UpdateProvider);
    }

    void OnReturn() override
    {
        ContinuousProcess::OnReturn();
        StopListening();
    }

    std::shared_ptr<IUpdateProvider> UpdateProvider;

protected:
    void DoStart() override
    {
        bool shouldReturn = false;
        OnStart(shouldReturn);
        // A process that is finished by its start hook goes back without reaching the registration
        // below.
        if (shouldReturn) {
            ReturnSelf();
            return;
        }
        // A repeated start runs OnStart again but must not register twice, as the first three ids
        // would be overwritten and could no longer be removed.
        if (_isListeningUpdater)
            return;
        updateId_ = UpdateProvider->AddUpdate([this] { Step(&UpdatedProcess::OnUpdate); });
        fixedId_ = UpdateProvider->AddFixedUpdate([this] { Step(&UpdatedProcess::OnFixedUpdate); });
        lateId_ = UpdateProvider->AddLateUpdate([this] { Step(&UpdatedProcess::OnLateUpdate); });
        _isListeningUpdater = true;
    }

    virtual void OnStart(bool& shouldReturn) { shouldReturn = false; }
    virtual void OnUpdate(bool& shouldReturn) { shouldReturn = false; }
    virtual void OnFixedUpdate(bool& shouldReturn) { shouldReturn = false; }
    virtual void OnLateUpdate(bool& shouldReturn) { shouldReturn = false; }

    bool _isListeningUpdater = false;

private:
    void Step(void (UpdatedProcess::*hook)(bool&))
    {
        bool shouldReturn = false;
        (this->*hook)(shouldReturn);
        // Checked after the hook has ended, since returning removes the very callback that is
        // running.
        if (shouldReturn)
            ReturnSelf();
    }
    void ReturnSelf()
    {
        // If the provider is gone or the process is not active under T, OnReturn is not called and
        // the callbacks stay registered.
        if (const auto provider = ProcessProvider.lock())
            provider->template Return<T>(this);
    }
    void StopListening()
    {
        // Both OnReturn and the destructor come here; the flag turns the second call into a no-op.
        if (!_isListeningUpdater || !UpdateProvider)
            return;
        UpdateProvider->RemoveUpdate(updateId_);
        UpdateProvider->RemoveFixedUpdate(fixedId_);
        UpdateProvider->RemoveLateUpdate(lateId_);
        _isListeningUpdater = false;
    }

    IUpdateProvider::CallbackId updateId_ = 0;
    IUpdateProvider::CallbackId fixedId_ = 0;
    IUpdateProvider::CallbackId lateId_ = 0;
};

} // namespace framework
