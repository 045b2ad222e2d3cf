#pragma once
#include "GameObject.h"
#include "Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {


// Points in the frame where the platform's systems (physics, tweens, camera
// rig, drawing) run. The frame runs:
//   async completions, input, [fixed steps: FixedUpdate hooks, Physics],
//   Start hooks, Update hooks, routines, Tweens, tasks, LateUpdate hooks,
//   Camera, Draw, end-of-frame destruction, scene activation.
enum class Phase { AfterInput, Physics, Tweens, Camera, Draw, FrameEnd, Count };

// Owns every live object and runs the frame. One world exists at a time.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    [[nodiscard]] static World& Current();
    [[nodiscard]] static World* CurrentOrNull();

    // One frame that advances the clock by unscaledDelta seconds.
    void Step(double unscaledDelta);
    // Headless driver: frames of a fixed 1/60 s.
    void RunFrames(int frames);
    void RunSeconds(double seconds);
    static constexpr double kHeadlessStep = 1.0 / 60.0;

    // A number no other world of this run has: systems keep per-world state by it.
    [[nodiscard]] uint64_t serial() const { return serial_; }

    // Objects.
    GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
    // The same, with a Transform subclass (a RectTransform) as the object's transform.
    GameObject* CreateObject(const std::string& name, std::shared_ptr<Transform> transform, Transform* parent);
    // Adds an object built by a loader (inactive to hooks until Awaken).
    void Adopt(std::shared_ptr<GameObject> object);
    // Runs Awake and OnEnable for every component of these objects (and their children), in order.
    void Awaken(const std::vector<GameObject*>& roots);
    void Destroy(Object* object, float delaySeconds = 0);
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);
    [[nodiscard]] const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
    [[nodiscard]] std::vector<GameObject*> RootObjects() const;
    // The first active, enabled component of the type in the world.
    template <class T> [[nodiscard]] T* FindObjectOfType() const {
        for (const auto& go : objects_) {
            if (go->IsDestroyed() || !go->activeInHierarchy()) continue;
            if (auto* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T> [[nodiscard]] std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (const auto& go : objects_) {
            if (go->IsDestroyed() || !go->activeInHierarchy()) continue;
            for (auto* t : go->GetComponents<T>()) out.push_back(t);
        }
        return out;
    }

    // Systems hook into the frame at a phase; the returned id removes the hook.
    int AddPhaseHook(Phase phase, std::function<void()> hook);
    void RemovePhaseHook(int id);

    // Routines.
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutinesOf(const Component* owner);
    void StopRoutinesOfObject(const GameObject* object);
    [[nodiscard]] size_t RunningRoutineCount() const { return routines_.size(); }

    // Scene loading hands its activation to the frame's last step.
    void QueueActivation(std::function<void()> activate);
    // An async request that completes at the start of the next frame.
    void CompleteNextFrame(std::shared_ptr<AsyncOperation> op);

    // Hooks used by GameObject and Component.
    void OnComponentAttached(Component* component, bool awaken);
    void OnActiveChanged(GameObject* object, bool nowActive);
    void OnEnabledChanged(Component* component);

private:
    void RunAwake(GameObject* object);
    void EnableComponent(Component* component);
    void DisableComponent(Component* component);
    void RunPhase(Phase phase);
    void RunStarts();
    void RunRoutines(bool asyncOnly);
    bool ResumeRoutine(const std::shared_ptr<RoutineState>& state);
    bool WaitSatisfied(RoutineState& state);
    void PurgeStoppedRoutines();
    void ProcessDelayedDestroys();
    void ProcessDestroyQueue();
    void MarkDestroyed(GameObject* object);

    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;
    std::vector<Handle<Component>> startQueue_;
    std::vector<std::shared_ptr<Object>> destroyQueue_;
    struct DelayedDestroy { float time; Handle<Object> target; };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    struct Hook { int id; Phase phase; std::function<void()> fn; };
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    std::vector<std::function<void()>> activations_;
    std::vector<std::shared_ptr<AsyncOperation>> completeNextFrame_;
    uint64_t serial_ = 0;
};

} // namespace engine
