#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"

namespace framework {

// The hidden component that runs an update provider's callbacks and routines.
class UpdateProviderEventHandler : public engine::Component {
public:
    // Callbacks in the order they were added.
    class CallbackList {
    public:
        void Add(std::uint64_t id, std::function<void()> callback);
        // Removes the entry of that id; unknown ids are ignored.
        void Remove(std::uint64_t id);
        // Runs every entry present now that is not removed meanwhile.
        void Invoke() const;
        [[nodiscard]] bool Empty() const { return entries_.empty(); }

    private:
        struct Entry {
            std::uint64_t id;
            std::function<void()> callback;
            bool removed = false;
        };
        std::vector<std::shared_ptr<Entry>> entries_;
    };

    UpdateProviderEventHandler() = default;
    // A copy starts without callbacks.
    UpdateProviderEventHandler(const UpdateProviderEventHandler& other) : engine::Component(other) {}

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    CallbackList onUpdate;
    CallbackList onLateUpdate;
    CallbackList onFixedUpdate;
};

} // namespace framework
