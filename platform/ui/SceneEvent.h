#pragma once
#include "PersistentCall.h"

#include "engine/Fields.h"

#include <functional>
#include <vector>

namespace ui {

// An event that files and code both listen to. Invoke calls the file-set
// calls first, then the run-time listeners in the order added. A listener
// removed during an invoke is not called afterwards; one added then first
// hears the next invoke.
class SceneEvent {
public:
    using Token = int;
    SceneEvent() = default;
    // A copy keeps the file-set calls only: run-time listeners belong to the original.
    SceneEvent(const SceneEvent& other);
    SceneEvent& operator=(const SceneEvent& other);

    Token AddListener(std::function<void()> listener);
    void RemoveListener(Token token);
    void RemoveAllListeners();
    void Invoke();

    [[nodiscard]] int listenerCount() const { return static_cast<int>(listeners_.size()); }
    std::vector<PersistentCall> persistentCalls;

private:
    struct Listener {
        Token token;
        std::function<void()> fn;
    };
    std::vector<Listener> listeners_;
    Token nextToken_ = 1;
};

} // namespace ui

// In files: a list of {"target": "Path/To/Object", "method": "Name"}.
template <> struct engine::FieldCodec<ui::SceneEvent> {
    static const char* Expected() { return "a list of {\"target\", \"method\"}"; }
    static bool Read(const json& j, ui::SceneEvent& v, LoadContext& ctx, const std::string& field);
    static json Write(const ui::SceneEvent& v);
    static void Remap(ui::SceneEvent& v, LoadContext& ctx);
};
