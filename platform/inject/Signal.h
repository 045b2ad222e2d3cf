#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "inject/SignalCore.h"

namespace inject {

// A typed signal with up to four payload values. Dispatch is synchronous and re-entrant:
// the listeners in the order added, then the one-shot listeners, then the command slots.
// A slot removed during a dispatch is not called afterwards; one added during a dispatch
// first hears the next one.
template <class... Args>
class Signal {
    static_assert(sizeof...(Args) <= 4, "a signal carries at most four values");
    static_assert((!std::is_reference_v<Args> && ...), "a signal carries values, not references");

public:
    // The callback type of a listener that takes the payload.
    using Callback = std::function<void(const Args&...)>;

    Signal() : state_(std::make_shared<State>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Adds a listener, with the payload or without arguments; answers its id for removal.
    template <class F>
    ListenerId AddListener(F&& listener) { return state_->Add(state_->listeners, Wrap(std::forward<F>(listener))); }
    // Adds a listener that hears the next dispatch only.
    template <class F>
    ListenerId AddOnce(F&& listener) { return state_->Add(state_->once, Wrap(std::forward<F>(listener))); }
    // Removes a listener or one-shot listener.
    void RemoveListener(ListenerId id) { state_->Remove(id); }
    // Removes every listener and one-shot listener; command slots stay.
    void RemoveAllListeners() { state_->Deactivate(state_->listeners); state_->Deactivate(state_->once); }
    // Calls the listeners, the one-shot listeners, then the command slots.
    void Dispatch(const Args&... args) const
    {
        const std::shared_ptr<State> keep = state_;  // a listener may free this signal
        keep->Dispatch(args...);
    }
    // Number of listeners and one-shot listeners not removed.
    [[nodiscard]] std::size_t ListenerCount() const { return state_->Count(state_->listeners) + state_->Count(state_->once); }

    // Adds a command slot; used by the command binder.
    [[nodiscard]] ListenerId AddCommandSlot(Callback slot) { return state_->Add(state_->commands, std::move(slot)); }
    // The untyped state, held weakly by command binders.
    [[nodiscard]] std::weak_ptr<SignalCore> Core() const { return state_; }

private:
    struct Slot {
        ListenerId id;
        bool active;
        Callback call;
    };
    using Slots = std::vector<std::unique_ptr<Slot>>;

    class State final : public SignalCore {
    public:
        Slots listeners, once, commands;

        ListenerId Add(Slots& slots, Callback call)
        {
            const ListenerId id = NextId();
            slots.push_back(std::make_unique<Slot>(Slot{id, true, std::move(call)}));
            return id;
        }
        void Remove(ListenerId id) override
        {
            for (Slots* slots : {&listeners, &once, &commands})
                for (auto& slot : *slots)
                    if (slot->id == id && slot->active) {
                        slot->active = false;
                        MarkDirty();
                        return;
                    }
        }
        void Deactivate(Slots& slots)
        {
            for (auto& slot : slots)
                slot->active = false;
            MarkDirty();
        }
        [[nodiscard]] std::size_t Count(const Slots& slots) const
        {
            return static_cast<std::size_t>(std::count_if(slots.begin(), slots.end(), [](const auto& s) { return s->active; }));
        }
        void Dispatch(const Args&... args)
        {
            DispatchScope scope(*this);
            // Counted first: whatever is added meanwhile hears the next dispatch. Indices, not
            // iterators: an addition may move a vector, never a Slot.
            const std::size_t listenerCount = listeners.size();
            const std::size_t onceCount = once.size();
            const std::size_t commandCount = commands.size();
            for (std::size_t i = 0; i < listenerCount; ++i)
                if (Slot* slot = listeners[i].get(); slot->active)
                    slot->call(args...);
            for (std::size_t i = 0; i < onceCount; ++i)
                if (Slot* slot = once[i].get(); slot->active) {
                    slot->active = false;
                    MarkDirty();
                    slot->call(args...);
                }
            for (std::size_t i = 0; i < commandCount; ++i)
                if (Slot* slot = commands[i].get(); slot->active)
                    slot->call(args...);
        }

    protected:
        void Sweep() override
        {
            for (Slots* slots : {&listeners, &once, &commands})
                slots->erase(std::remove_if(slots->begin(), slots->end(), [](const auto& s) { return !s->active; }), slots->end());
        }
    };

    template <class F>
    static Callback Wrap(F&& listener)
    {
        if constexpr (std::is_invocable_v<F&, const Args&...>)
            return Callback(std::forward<F>(listener));
        else {
            static_assert(std::is_invocable_v<F&>, "a listener takes the signal's values or nothing");
            return [call = std::forward<F>(listener)](const Args&...) mutable { call(); };
        }
    }

    std::shared_ptr<State> state_;
};

} // namespace inject
