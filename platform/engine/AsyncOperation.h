#pragma once
#include <functional>
#include <vector>

namespace engine {

// Something that completes over frames: a scene load or a template request.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    [[nodiscard]] bool isDone() const { return done_; }
    [[nodiscard]] float progress() const { return progress_; }
    // A scene load waits at 0.9 until activation is allowed.
    bool allowSceneActivation = true;
    // Runs once when the operation completes (at once if it already has).
    void OnCompleted(std::function<void()> fn);

    // Used by the engine.
    void SetProgress(float p) { progress_ = p; }
    void Complete();

private:
    bool done_ = false;
    float progress_ = 0;
    std::vector<std::function<void()>> completed_;
};

} // namespace engine
