#pragma once
#include <memory>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "framework/process/IUpdateProvider.h"
#include "framework/process/UpdateProviderEventHandler.h"
#include "inject/Injectable.h"

namespace framework {

// A context's update provider: an "Updater[root]" object under the context's root whose
// handler runs the callbacks and routines lent to plain objects.
class UpdateProvider : public IUpdateProvider, public inject::Injectable {
public:
    UpdateProvider() = default;
    UpdateProvider(const UpdateProvider&) = delete;
    UpdateProvider& operator=(const UpdateProvider&) = delete;
    // Destroys the handler's object if it has not died with its root already.
    ~UpdateProvider() override;

    void InjectMembers(inject::Injector& injector) override;
    // Creates the handler object under the context view.
    void PostConstruct() override;

    CallbackId AddUpdate(Callback callback) override;
    void RemoveUpdate(CallbackId id) override;
    CallbackId AddFixedUpdate(Callback callback) override;
    void RemoveFixedUpdate(CallbackId id) override;
    CallbackId AddLateUpdate(Callback callback) override;
    void RemoveLateUpdate(CallbackId id) override;
    engine::RoutineHandle StartRoutine(engine::Routine routine) override;
    void StopRoutine(const engine::RoutineHandle& handle) override;
    void StopAllRoutines() override;

    // The handler component; null once its object is destroyed.
    [[nodiscard]] UpdateProviderEventHandler* Handler() const { return _updateProviderEventHandler.Get(); }

private:
    engine::Handle<UpdateProviderEventHandler> _updateProviderEventHandler;
    engine::Handle<engine::GameObject> contextView;
    CallbackId nextId_ = 1;
};

} // namespace framework
