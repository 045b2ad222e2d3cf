/*
 * Keeps a world's game objects, components and routines and drives them through each frame. Step
 * is the centre: it completes async operations, runs fixed steps, Start hooks, Update hooks,
 * routines, tasks and LateUpdate hooks, and ends with destruction and activations. Hooks may
 * create, disable or destroy things while a loop is under way, so such changes mostly go into
 * queues that Step works off at set points, and flags on the component keep a hook from being
 * repeated. Destruction has two halves: objects are marked at once, and their hooks and freeing
 * follow when the queue is processed.
 */
#include "World.h"

#include "AsyncOperation.h"
#include "Input.h"
#include "Log.h"
#include "Tasks.h"
#include "Time.h"

#include <algorithm>

namespace engine {
namespace {
World* current = nullptr;
uint64_t nextSerial = 1;
} // namespace

// Becomes the current world at once, even when another still exists. The clock, tasks and input
// are reached through static calls and not held by a world, so a new one resets them. Serials
// start at 1 and go up by one per world.
World::World() : serial_(nextSerial++) {
    if (current != nullptr) Log::Error("A second world was made while one exists; the new one takes over.");
    current = this;
    Time::Reset();
    Tasks::Clear();
    Input::Reset();
}

World::~World() {
    // Tear down without hooks into half-freed objects: mark, then run destroy hooks once.
    for (GameObject* root : RootObjects()) Destroy(root);
    // The roots are all marked by now; their OnDisable and OnDestroy hooks run here, before
    // current is cleared.
    ProcessDestroyQueue();
    // Clearing a stack destroys its suspended coroutines. Setting running to false tells whoever
    // still holds or waits on the state that the routine has ended.
    for (auto& state : routines_) {
        state->running = false;
        state->stack.clear();
    }
    routines_.clear();
    Tasks::Clear();
    // A newer world may have taken over in the meantime, and then the pointer is not ours to
    // clear.
    if (current == this) current = nullptr;
}

World& World::Current() {
    if (current == nullptr) {
        static World* fallback = nullptr;
        Log::Error("No world exists; making one.");
        // The constructor stores the new world in current, so the next call returns it without
        // making another.
        fallback = new World();
        return *fallback;
    }
    return *current;
}

World* World::CurrentOrNull() { return current; }

// ---- the frame ------------------------------------------------------------

void World::Step(double unscaledDelta) {
    Time::BeginFrame(unscaledDelta);

    // Requests made last frame complete now, before any first-frame hook.
    auto completing = std::move(completeNextFrame_);
    // A moved-from vector has no promised content, hence the clear. Operations queued by the
    // Complete calls below land in the emptied list and wait for the next frame.
    completeNextFrame_.clear();
    for (auto& op : completing) op->Complete();
    // This early pass resumes only routines waiting on an async operation. One that then waits
    // again gets a later notBeforeFrame, so the full pass further down does not resume it a second
    // time in this frame.
    if (!completing.empty()) RunRoutines(true);

    Input::BeginFrame();
    RunPhase(Phase::AfterInput);

    const int steps = Time::TakeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        Time::BeginFixedStep();
        // The count is taken before the hooks run: behaviours they append wait for the next pass,
        // and indexing still works when the vector grows. Start hooks run after the fixed steps
        // and started_ is required here, so a new behaviour gets its first FixedUpdate in a later
        // frame than its Start.
        const size_t n = behaviours_.size();
        for (size_t k = 0; k < n; ++k) {
            Component* c = behaviours_[k];
            if (c->started_ && c->enabled_ && !c->IsDestroyed() && c->gameObject_->activeInHierarchy_) c->FixedUpdate();
        }
        RunPhase(Phase::Physics);
        Time::EndFixedStep();
    }

    RunStarts();

    const size_t n = behaviours_.size();
    for (size_t k = 0; k < n; ++k) {
        Component* c = behaviours_[k];
        if (c->started_ && c->enabled_ && !c->IsDestroyed() && c->gameObject_->activeInHierarchy_) c->Update();
    }

    RunRoutines(false);
    RunPhase(Phase::Tweens);
    Tasks::Pump(Time::unscaledTimeAsDouble(), Time::frameCount());

    const size_t m = behaviours_.size();
    for (size_t k = 0; k < m; ++k) {
        Component* c = behaviours_[k];
        if (c->started_ && c->enabled_ && !c->IsDestroyed() && c->gameObject_->activeInHierarchy_) c->LateUpdate();
    }
    RunPhase(Phase::Camera);
    RunPhase(Phase::Draw);
    RunPhase(Phase::FrameEnd);

    ProcessDelayedDestroys();
    ProcessDestroyQueue();

    // Activations follow the destroy queue, so the frame's destruction is dealt with before new
    // content comes in. The list is moved out first; an activation queued by another one waits for
    // the next frame.
    auto activations = std::move(activations_);
    activations_.clear();
    for (auto& activate : activations) activate();
}

void World::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step(kHeadlessStep);
}

void World::RunSeconds(double seconds) {
    // Rounds to the nearest frame, with a minimum of one: 0.04 s is 2.4 frames, 2.9 with the half
    // added, cut to 2, while 0 s still runs 1.
    const int frames = static_cast<int>(seconds / kHeadlessStep + 0.5);
    RunFrames(std::max(frames, 1));
}

void World::RunPhase(Phase phase) {
    // Hooks may add or remove hooks; run the ones present now, found again by id.
    std::vector<int> present;
    for (const auto& hook : hooks_)
        if (hook.phase == phase) present.push_back(hook.id);
    // A hook added during the phase is not in this list and first runs when the phase comes round
    // again. One removed by an earlier hook is no longer found and is skipped.
    for (int id : present) {
        auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
        if (it == hooks_.end()) continue;
        auto fn = it->fn; // the hook may remove itself
        fn();
    }
}

// Ids count up from 1 and are not reused, so an old id cannot remove a hook that was added later.
int World::AddPhaseHook(Phase phase, std::function<void()> hook) {
    hooks_.push_back({nextHookId_, phase, std::move(hook)});
    return nextHookId_++;
}

void World::RemovePhaseHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }), hooks_.end());
}

// At most 64 rounds run per frame, which bounds a Start that keeps making new objects. What is
// still queued after that stays for the next frame.
void World::RunStarts() {
    // Objects made inside Start get their own Start in this same phase.
    for (int round = 0; round < 64 && !startQueue_.empty(); ++round) {
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (auto& handle : queue) {
            Component* c = handle.Get();
            if (c == nullptr) continue;
            // Cleared before the checks, so a component skipped for being disabled or inactive can
            // be queued again by EnableComponent later.
            c->startQueued_ = false;
            if (c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
            // Set before the call, so Start is not queued again if it turns its own component off
            // and on.
            c->started_ = true;
            c->Start();
        }
    }
}

// ---- objects --------------------------------------------------------------

GameObject* World::CreateObject(const std::string& name, Transform* parent) { return CreateObject(name, std::make_shared<Transform>(), parent); }

// The world owns the new object; the caller gets a plain pointer. Activity is worked out last
// because it needs the parent: an object with activeSelf_ set under an inactive parent starts out
// inactive.
GameObject* World::CreateObject(const std::string& name, std::shared_ptr<Transform> transform, Transform* parent) {
    auto go = std::make_shared<GameObject>(name);
    go->AttachComponent(std::move(transform), false);
    GameObject* raw = go.get();
    Adopt(std::move(go));
    if (parent != nullptr) raw->transform()->SetParent(parent, false);
    raw->activeInHierarchy_ = raw->activeSelf_ && (parent == nullptr || parent->gameObject()->activeInHierarchy_);
    return raw;
}

// Lists the behaviours the object already carries; those attached later are listed by
// OnComponentAttached. No hooks run here.
void World::Adopt(std::shared_ptr<GameObject> object) {
    object->inWorld_ = true;
    for (const auto& c : object->components_)
        if (c->IsBehaviour()) behaviours_.push_back(c.get());
    objects_.push_back(std::move(object));
}

void World::Awaken(const std::vector<GameObject*>& roots) {
    // Work out activity first, then run the hooks in hierarchy order.
    std::vector<GameObject*> order;
    std::function<void(GameObject*, bool)> walk = [&](GameObject* go, bool parentActive) {
        // Parents come before their children, so the parent's result is ready to pass down. As the
        // whole tree is settled before the first Awake, a hook sees correct activity on objects
        // further down too.
        go->activeInHierarchy_ = parentActive && go->activeSelf_;
        order.push_back(go);
        for (Transform* child : go->transform_->children()) walk(child->gameObject(), go->activeInHierarchy_);
    };
    for (GameObject* root : roots) {
        const Transform* p = root->transform_->parent();
        walk(root, p == nullptr || p->gameObject()->activeInHierarchy_);
    }
    for (GameObject* go : order)
        if (go->activeInHierarchy_ && !go->IsDestroyed()) RunAwake(go);
}

void World::RunAwake(GameObject* go) {
    // Components added by these hooks awaken themselves; walk by index.
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (!c->IsBehaviour() || c->awoken_ || c->IsDestroyed()) continue;
        // An earlier hook may have switched the object off. The remaining components then stay
        // unawoken until OnActiveChanged calls this method again.
        if (!go->activeInHierarchy_ || go->IsDestroyed()) return;
        // Set before the call so that Awake cannot run twice, for instance when it deactivates and
        // reactivates its own object.
        c->awoken_ = true;
        c->Awake();
        if (c->enabled_ && go->activeInHierarchy_ && !c->IsDestroyed()) EnableComponent(c);
    }
}

// enableNotified_ pairs the hooks: OnEnable is not repeated without an OnDisable between, so
// callers may call this freely. Start is queued and not run here, and RunStarts checks again
// whether the component is still enabled and active.
void World::EnableComponent(Component* c) {
    if (c->enableNotified_) return;
    c->enableNotified_ = true;
    c->OnEnable();
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        startQueue_.emplace_back(c);
    }
}

void World::DisableComponent(Component* c) {
    if (!c->enableNotified_) return;
    c->enableNotified_ = false;
    c->OnDisable();
}

// A behaviour added to an active object gets Awake and OnEnable before this returns. Otherwise it
// is only listed, and its Awake waits for Awaken or for the object to become active.
void World::OnComponentAttached(Component* c, bool awaken) {
    if (!c->IsBehaviour()) return;
    behaviours_.push_back(c);
    GameObject* go = c->gameObject_;
    if (!awaken || !go->activeInHierarchy_ || go->IsDestroyed()) return;
    c->awoken_ = true;
    c->Awake();
    if (c->enabled_ && go->activeInHierarchy_ && !c->IsDestroyed()) EnableComponent(c);
}

void World::OnActiveChanged(GameObject* go, bool nowActive) {
    if (nowActive) {
        RunAwake(go);
        // RunAwake has already enabled the components it awoke. This loop reaches those awoken in
        // an earlier active spell, and EnableComponent ignores the rest.
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (c->IsBehaviour() && c->awoken_ && c->enabled_ && !c->IsDestroyed() && go->activeInHierarchy_) EnableComponent(c);
        }
    } else {
        // Deactivating the object ends its routines for good; they do not pick up again on
        // reactivation. Disabling a single component through OnEnabledChanged leaves its routines
        // running.
        StopRoutinesOfObject(go);
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (c->IsBehaviour()) DisableComponent(c);
        }
    }
}

void World::OnEnabledChanged(Component* c) {
    GameObject* go = c->gameObject_;
    // A component that has not been awoken gets no hook here; RunAwake reads enabled_ when its
    // turn comes.
    if (!c->awoken_ || !go->activeInHierarchy_ || c->IsDestroyed()) return;
    if (c->enabled_)
        EnableComponent(c);
    else
        DisableComponent(c);
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& go : objects_)
        if (!go->IsDestroyed() && go->transform_->parent() == nullptr) roots.push_back(go.get());
    return roots;
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (go == nullptr) return;
    while (go->Parent() != nullptr) go = go->Parent();
    // Only the topmost ancestor carries the flag, whichever object of the tree was passed in.
    go->persistent_ = true;
}

// Marks the whole subtree and stops its routines but calls no hooks. The early return for marked
// objects keeps a child destroyed earlier from being handled again.
void World::MarkDestroyed(GameObject* go) {
    if (go->IsDestroyed()) return;
    go->MarkDestroyed();
    StopRoutinesOfObject(go);
    for (auto& c : go->components_) {
        c->MarkDestroyed();
    }
    for (Transform* child : go->transform_->children()) MarkDestroyed(child->gameObject());
}

void World::Destroy(Object* object, float delaySeconds) {
    if (object == nullptr || object->IsDestroyed()) return;
    if (delaySeconds > 0) {
        // The due time is on the scaled clock's value from Time::time(): a delay of 0.5 asked for
        // at 2.0 falls due in the first frame whose time is 2.5 or more.
        delayedDestroys_.push_back({Time::time() + delaySeconds, Handle<Object>(object)});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // Run the disable hooks now, while the hierarchy is whole.
        MarkDestroyed(go);
        // The queue shares ownership, so the object outlives this call; OnDisable and OnDestroy
        // come when the queue is processed.
        destroyQueue_.push_back(go->shared_from_this());
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (!c->IsBehaviour() && dynamic_cast<Transform*>(c) != nullptr) {
            Log::Error("A Transform cannot be destroyed on its own: " + c->transform()->Path());
            return;
        }
        c->MarkDestroyed();
        StopRoutinesOf(c);
        destroyQueue_.push_back(c->shared_from_this());
        return;
    }
    object->MarkDestroyed();
}

// Works off the entire destroy queue, so objects queued earlier in the frame go now as well.
void World::DestroyImmediate(GameObject* go) {
    Destroy(go);
    ProcessDestroyQueue();
}

void World::ProcessDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    const float now = Time::time();
    std::vector<Handle<Object>> due;
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (now >= it->time) {
            due.push_back(it->target);
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    // Destroy without a delay only queues the object, and Step processes that queue right after
    // this method.
    for (auto& h : due)
        if (Object* o = h.Get()) Destroy(o);
}

void World::ProcessDestroyQueue() {
    if (destroyQueue_.empty()) return;
    std::vector<std::shared_ptr<Object>> dying;
    // Hooks may destroy more; keep going until nothing is queued.
    for (int round = 0; round < 64 && !destroyQueue_.empty(); ++round) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& object : queue) {
            if (auto* go = dynamic_cast<GameObject*>(object.get())) {
                std::vector<GameObject*> subtree;
                std::function<void(GameObject*)> collect = [&](GameObject* g) {
                    subtree.push_back(g);
                    for (Transform* child : g->transform_->children()) collect(child->gameObject());
                };
                collect(go);
                // OnDisable runs across the whole subtree before the first OnDestroy, so OnDestroy
                // hooks find their neighbours already disabled but still in place.
                for (GameObject* g : subtree)
                    for (size_t i = 0; i < g->components_.size(); ++i) {
                        Component* c = g->components_[i].get();
                        if (c->IsBehaviour() && g->activeInHierarchy_) DisableComponent(c);
                    }
                for (GameObject* g : subtree)
                    for (size_t i = 0; i < g->components_.size(); ++i) {
                        Component* c = g->components_[i].get();
                        if (c->IsBehaviour() && c->awoken_) {
                            // Guards against a second OnDestroy when both a child and its parent
                            // were queued.
                            c->awoken_ = false;
                            c->OnDestroy();
                        }
                    }
                // The parent may live on, so its child list must drop this transform before the
                // object is freed.
                if (Transform* p = go->transform_->parent()) {
                    auto& siblings = p->children_;
                    siblings.erase(std::remove(siblings.begin(), siblings.end(), go->transform_), siblings.end());
                    go->transform_->parent_ = nullptr;
                }
                for (GameObject* g : subtree) g->inWorld_ = false;
            } else if (auto* c = dynamic_cast<Component*>(object.get())) {
                GameObject* g = c->gameObject_;
                if (g != nullptr && g->activeInHierarchy_) DisableComponent(c);
                if (c->awoken_) {
                    c->awoken_ = false;
                    c->OnDestroy();
                }
            }
            // Holds the object until the lists below are cleaned; their tests read each component,
            // so the memory must still be there.
            dying.push_back(object);
        }
    }
    // Free what was destroyed: components first, then objects.
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), [](Component* c) { return c->IsDestroyed(); }), behaviours_.end());
    for (auto& go : objects_) {
        if (go->IsDestroyed()) continue;
        auto& list = go->components_;
        list.erase(std::remove_if(list.begin(), list.end(), [](const std::shared_ptr<Component>& c) { return c->IsDestroyed(); }), list.end());
    }
    // Stopped coroutines are destroyed before the objects, since their locals may still refer to
    // them.
    PurgeStoppedRoutines();
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const std::shared_ptr<GameObject>& g) { return g->IsDestroyed(); }), objects_.end());
    dying.clear();
}

void World::QueueActivation(std::function<void()> activate) { activations_.push_back(std::move(activate)); }
void World::CompleteNextFrame(std::shared_ptr<AsyncOperation> op) { completeNextFrame_.push_back(std::move(op)); }

// ---- routines -------------------------------------------------------------

RoutineHandle World::StartRoutine(Component* owner, Routine routine) {
    if (owner == nullptr || owner->IsDestroyed() || owner->gameObject_ == nullptr || !owner->gameObject_->activeInHierarchy_) {
        Log::Error("Coroutine couldn't be started because the the game object '" + (owner && owner->gameObject_ ? owner->gameObject_->name : std::string("?")) + "' is inactive!");
        return {};
    }
    if (!routine.valid()) return {};
    auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    state->stack.push_back(std::move(routine));
    // Listed before the first resume, so a stop call made from inside the routine finds it. The
    // routine runs up to its first wait before this returns, and may already have ended by then.
    routines_.push_back(state);
    ResumeRoutine(state);
    return RoutineHandle(state);
}

void World::StopRoutine(const RoutineHandle& handle) {
    if (auto& state = handle.state()) {
        state->running = false;
        // A coroutine must not be destroyed while it is executing. When it stops itself, only the
        // flag changes here, and ResumeRoutine clears the stack once control is back. The list
        // entry stays until the next purge.
        if (!state->resuming) state->stack.clear();
    }
}

void World::StopRoutinesOf(const Component* owner) {
    for (auto& state : routines_)
        if (state->owner == owner && state->running) {
            state->running = false;
            if (!state->resuming) state->stack.clear();
        }
}

void World::StopRoutinesOfObject(const GameObject* object) {
    for (auto& state : routines_)
        if (state->running && state->owner != nullptr && state->owner->gameObject_ == object) {
            state->running = false;
            if (!state->resuming) state->stack.clear();
        }
}

// Runs the innermost routine until it has something to wait for. Yielding another routine pushes
// it on the stack and starts it at once; when it finishes it is popped and the outer one continues
// in the same call. Returns true when the routine is left waiting, false when it has ended.
bool World::ResumeRoutine(const std::shared_ptr<RoutineState>& state) {
    state->resuming = true;
    for (int guard = 0; guard < 1000 && state->running && !state->stack.empty(); ++guard) {
        Routine& top = state->stack.back();
        const bool alive = top.Resume();
        if (!state->running) break;
        // Checked before the pop below, as the error is kept in the promise of the routine that
        // failed. It ends the whole stack, outer routines included.
        if (auto error = state->stack.back().promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error(std::string("Routine failed: ") + e.what());
            } catch (...) {
                Log::Error("Routine failed");
            }
            state->running = false;
            break;
        }
        if (!alive) {
            state->stack.pop_back();
            continue; // the outer routine goes on at once
        }
        auto& wait = state->stack.back().promise().wait;
        if (auto* nested = std::get_if<std::unique_ptr<Routine>>(&wait)) {
            Routine child = std::move(**nested);
            wait = NextFrame{};
            if (child.valid()) state->stack.push_back(std::move(child));
            continue;
        }
        // A wait lasts at least until the next frame: one begun in frame 10 is not tested before
        // frame 11, even if its condition already holds.
        state->notBeforeFrame = Time::frameCount() + 1;
        state->waitStart = std::holds_alternative<WaitForSecondsRealtime>(wait) ? Time::unscaledTimeAsDouble() : Time::time();
        state->resuming = false;
        return true;
    }
    // Reached when the stack is empty, the routine failed or was stopped from inside, or 1000
    // passes went by without a wait. The routine is over in each case.
    state->resuming = false;
    state->running = false;
    state->stack.clear();
    return false;
}

bool World::WaitSatisfied(RoutineState& state) {
    if (Time::frameCount() < state.notBeforeFrame || state.stack.empty()) return false;
    auto& wait = state.stack.back().promise().wait;
    return std::visit(
        [&](auto& w) -> bool {
            using W = std::decay_t<decltype(w)>;
            // The 1e-6 allowance keeps rounding in summed frame times from costing a timed wait
            // one more frame. An empty condition, operation or routine counts as satisfied, so it
            // cannot block forever.
            if constexpr (std::is_same_v<W, NextFrame>) return true;
            else if constexpr (std::is_same_v<W, WaitForSeconds>) return Time::time() - state.waitStart + 1e-6 >= w.seconds;
            else if constexpr (std::is_same_v<W, WaitForSecondsRealtime>) return Time::unscaledTimeAsDouble() - state.waitStart + 1e-6 >= w.seconds;
            else if constexpr (std::is_same_v<W, WaitUntil>) return !w.condition || w.condition();
            else if constexpr (std::is_same_v<W, WaitWhile>) return !w.condition || !w.condition();
            else if constexpr (std::is_same_v<W, std::shared_ptr<AsyncOperation>>) return !w || w->isDone();
            else if constexpr (std::is_same_v<W, std::shared_ptr<RoutineState>>) return !w || !w->running;
            else return true;
        },
        wait);
}

void World::RunRoutines(bool asyncOnly) {
    // Resumed routines may start others and so change routines_; the copy keeps the loop valid and
    // the states alive. Routines started meanwhile have already had their first run.
    const auto snapshot = routines_;
    for (const auto& state : snapshot) {
        if (!state->running || state->resuming) continue;
        Component* owner = state->owner;
        if (owner == nullptr || owner->IsDestroyed() || !owner->gameObject_->activeInHierarchy_) {
            state->running = false;
            state->stack.clear();
            continue;
        }
        if (asyncOnly && !std::holds_alternative<std::shared_ptr<AsyncOperation>>(state->stack.back().promise().wait)) continue;
        if (WaitSatisfied(*state)) ResumeRoutine(state);
    }
    PurgeStoppedRoutines();
}

void World::PurgeStoppedRoutines() {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::shared_ptr<RoutineState>& s) {
                                       // A state still resuming has its coroutine on the call
                                       // stack and is kept for a later purge.
                                       if (s->running || s->resuming) return false;
                                       s->stack.clear();
                                       return true;
                                   }),
                    routines_.end());
}

// Returns whether the coroutine can be resumed again; an empty or finished one gives false without
// being touched.
bool Routine::Resume() {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    return !handle_.done();
}

} // namespace engine
