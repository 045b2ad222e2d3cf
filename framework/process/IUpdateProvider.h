#pragma once
#include <cstdint>
#include <functional>

#include "engine/Routine.h"

namespace framework {

// Lends per-frame, fixed-step and late callbacks and routines to objects that are not components.
class IUpdateProvider {
public:
    using Callback = std::function<void()>;
    // Names one added callback, for its removal.
    using CallbackId = std::uint64_t;

    virtual ~IUpdateProvider() = default;

    virtual CallbackId AddUpdate(Callback callback) = 0;
    virtual void RemoveUpdate(CallbackId id) = 0;
    virtual CallbackId AddFixedUpdate(Callback callback) = 0;
    virtual void RemoveFixedUpdate(CallbackId id) = 0;
    virtual CallbackId AddLateUpdate(Callback callback) = 0;
    virtual void RemoveLateUpdate(CallbackId id) = 0;
    // Starts a routine on the provider's own object; it ends with the context's root object.
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine) = 0;
    virtual void StopRoutine(const engine::RoutineHandle& handle) = 0;
    virtual void StopAllRoutines() = 0;
};

} // namespace framework
