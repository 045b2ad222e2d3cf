/*
 * Forwards callbacks and routines to a handler component on a child object of the context's root.
 * Injection must supply the root before PostConstruct builds the handler. Before that, and once
 * the handler's object is destroyed, the forwarding calls do nothing beyond handing out ids or an
 * empty result.
 */
#include "framework/process/UpdateProvider.h"

#include "engine/Instantiate.h"
#include "engine/World.h"
#include "inject/ContextKeys.h"
#include "inject/Injector.h"

namespace framework {

UpdateProvider::~UpdateProvider()
{
    // The provider may be destroyed when no world is current, and then it leaves the handler
    // alone.
    if (engine::World::CurrentOrNull() == nullptr)
        return;
    if (UpdateProviderEventHandler* handler = _updateProviderEventHandler.Get())
        engine::Destroy(handler->gameObject());
}

void UpdateProvider::InjectMembers(inject::Injector& injector)
{
    std::shared_ptr<engine::GameObject> view;
    injector.Named(view, inject::ContextKeys::ContextView);
    contextView.Reset(view.get());
}

void UpdateProvider::PostConstruct()
{
    engine::GameObject* root = contextView.Get();
    if (root == nullptr)
        return;
    // For a root named "Main" the child is called "Updater[Main]".
    engine::GameObject* updater = engine::GameObject::Create("Updater[" + root->name + "]", root->transform());
    _updateProviderEventHandler.Reset(updater->AddComponent<UpdateProviderEventHandler>());
}

IUpdateProvider::CallbackId UpdateProvider::AddUpdate(Callback callback)
{
    // One counter serves all three kinds of callback, so their ids differ from each other. An id
    // is used up even when there is no handler to take the callback.
    const CallbackId id = nextId_++;
    if (auto* handler = Handler())
        handler->onUpdate.Add(id, std::move(callback));
    return id;
}

void UpdateProvider::RemoveUpdate(CallbackId id)
{
    if (auto* handler = Handler())
        handler->onUpdate.Remove(id);
}

IUpdateProvider::CallbackId UpdateProvider::AddFixedUpdate(Callback callback)
{
    const CallbackId id = nextId_++;
    if (auto* handler = Handler())
        handler->onFixedUpdate.Add(id, std::move(callback));
    return id;
}

void UpdateProvider::RemoveFixedUpdate(CallbackId id)
{
    if (auto* handler = Handler())
        handler->onFixedUpdate.Remove(id);
}

IUpdateProvider::CallbackId UpdateProvider::AddLateUpdate(Callback callback)
{
    const CallbackId id = nextId_++;
    if (auto* handler = Handler())
        handler->onLateUpdate.Add(id, std::move(callback));
    return id;
}

void UpdateProvider::RemoveLateUpdate(CallbackId id)
{
    if (auto* handler = Handler())
        handler->onLateUpdate.Remove(id);
}

engine::RoutineHandle UpdateProvider::StartRoutine(engine::Routine routine)
{
    if (auto* handler = Handler())
        return handler->StartRoutine(std::move(routine));
    // Without a handler the routine is not passed on, and the caller gets a default-made handle.
    return {};
}

void UpdateProvider::StopRoutine(const engine::RoutineHandle& handle)
{
    if (auto* handler = Handler())
        handler->StopRoutine(handle);
}

void UpdateProvider::StopAllRoutines()
{
    // Acts on the one handler shared by all users of this provider, not just on the caller's own
    // routines.
    if (auto* handler = Handler())
        handler->StopAllRoutines();
}

} // namespace framework
