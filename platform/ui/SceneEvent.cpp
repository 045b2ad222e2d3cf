/*
 * Runs an event's listeners: first the calls set in files, found by method name on a target
 * object, then those added in code, in the order added. Only the file-set calls are copied, read
 * and written; code listeners belong to one event object.
 */
#include "SceneEvent.h"

#include "Callable.h"

#include "engine/Log.h"

#include <algorithm>

namespace ui {

SceneEvent::SceneEvent(const SceneEvent& other) : persistentCalls(other.persistentCalls) {}

SceneEvent& SceneEvent::operator=(const SceneEvent& other) {
    // Listeners already added to this event in code stay.
    persistentCalls = other.persistentCalls;
    return *this;
}

SceneEvent::Token SceneEvent::AddListener(std::function<void()> listener) {
    const Token token = nextToken_++;
    listeners_.push_back({token, std::move(listener)});
    return token;
}

void SceneEvent::RemoveListener(Token token) {
    std::erase_if(listeners_, [token](const Listener& l) { return l.token == token; });
}

void SceneEvent::RemoveAllListeners() { listeners_.clear(); }

void SceneEvent::Invoke() {
    // Works on a copy, since a called method may change persistentCalls.
    const std::vector<PersistentCall> calls = persistentCalls;
    for (const PersistentCall& call : calls) {
        engine::GameObject* target = call.target.Get();
        if (target == nullptr) continue; // a missing or destroyed target is skipped, as an empty slot
        bool called = false;
        for (Callable* callable : target->GetComponents<Callable>())
            if (callable->CallMethod(call.method)) {
                called = true;
                // Only the first component that exposes the method is called.
                break;
            }
        if (!called) engine::Log::Warning("No component of '" + target->name + "' exposes the method '" + call.method + "'");
    }
    // Listeners are looked up again by token, as a call may add or remove some. One removed
    // meanwhile is skipped, and one added waits for the next Invoke.
    std::vector<Token> tokens;
    tokens.reserve(listeners_.size());
    for (const Listener& l : listeners_) tokens.push_back(l.token);
    for (Token token : tokens) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [token](const Listener& l) { return l.token == token; });
        if (it == listeners_.end()) continue;
        auto fn = it->fn; // the listener may remove itself
        fn();
    }
}

} // namespace ui

bool engine::FieldCodec<ui::SceneEvent>::Read(const json& j, ui::SceneEvent& v, LoadContext& ctx, const std::string& field) {
    // The stored form is the bare list of calls, with no object around it.
    return FieldCodec<std::vector<ui::PersistentCall>>::Read(j, v.persistentCalls, ctx, field);
}

engine::json engine::FieldCodec<ui::SceneEvent>::Write(const ui::SceneEvent& v) {
    return FieldCodec<std::vector<ui::PersistentCall>>::Write(v.persistentCalls);
}

void engine::FieldCodec<ui::SceneEvent>::Remap(ui::SceneEvent& v, LoadContext& ctx) {
    // Only the target refers to another object; the method name stays as it is.
    for (ui::PersistentCall& call : v.persistentCalls) FieldCodec<Handle<GameObject>>::Remap(call.target, ctx);
}
