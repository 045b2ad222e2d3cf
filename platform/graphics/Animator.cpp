/*
 * Runs a state machine over shared controller data, keeping parameter values, the current state
 * and its clock per Animator. Each frame Update picks a clock and Advance starts the controller if
 * needed, tries one transition, then moves the clip on and hands its events to the receivers.
 * States are changed through Enter, whether by the start, a transition or Play, so the clocks
 * restart together. Events can call back into the Animator and change the state while Advance is
 * still running.
 */
#include "Animator.h"

#include "IAnimationEventReceiver.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <array>

namespace graphics {

std::span<const engine::EnumEntry<AnimatorUpdateMode>> EnumEntries(AnimatorUpdateMode) {
    // Static, because the returned span only points at the entries.
    static constexpr std::array<engine::EnumEntry<AnimatorUpdateMode>, 2> entries{{
        {AnimatorUpdateMode::Normal, "Normal"},
        {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"},
    }};
    return entries;
}

void Animator::SetController(std::shared_ptr<AnimatorController> c) {
    controller = std::move(c);
    // Forgetting the started controller makes EnsureStarted run even when the same one is set
    // again. The history is kept.
    started_.reset();
    params_.clear();
    state_ = -1;
    EnsureStarted();
}

// Starts whenever the controller differs from the one last started, which also catches a direct
// assignment to the field. Values already in params_ win over the controller's defaults.
void Animator::EnsureStarted() {
    if (started_ == controller) return;
    started_ = controller;
    state_ = -1;
    if (!controller) return;
    for (const AnimatorParameter& p : controller->parameters) {
        if (params_.contains(p.name)) continue; // set before the first frame: keep it
        Value v;
        v.type = p.type;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        params_[p.name] = v;
    }
    if (controller->states.empty()) return;
    // A defaultState that matches no state falls back to index 0.
    const int first = controller->FindState(controller->defaultState);
    Enter(first >= 0 ? first : 0);
}

// The type counts only when the parameter is created here; an existing one keeps its own type,
// whichever setter is called.
Animator::Value& Animator::Slot(const std::string& parameter, AnimatorParameterType type) {
    auto it = params_.find(parameter);
    if (it == params_.end()) {
        Value v;
        v.type = type;
        it = params_.emplace(parameter, v).first;
    }
    return it->second;
}

// The setters don't start the controller, so a value set before the first frame is already in
// params_ when EnsureStarted fills in the defaults.
void Animator::SetTrigger(const std::string& parameter) { Slot(parameter, AnimatorParameterType::Trigger).b = true; }
void Animator::ResetTrigger(const std::string& parameter) { Slot(parameter, AnimatorParameterType::Trigger).b = false; }
void Animator::SetBool(const std::string& parameter, bool value) { Slot(parameter, AnimatorParameterType::Bool).b = value; }
void Animator::SetFloat(const std::string& parameter, float value) { Slot(parameter, AnimatorParameterType::Float).f = value; }
void Animator::SetInteger(const std::string& parameter, int value) { Slot(parameter, AnimatorParameterType::Int).i = value; }

bool Animator::GetBool(const std::string& parameter) const {
    auto it = params_.find(parameter);
    return it != params_.end() && it->second.b;
}
bool Animator::GetTrigger(const std::string& parameter) const { return GetBool(parameter); }
float Animator::GetFloat(const std::string& parameter) const {
    auto it = params_.find(parameter);
    return it == params_.end() ? 0.0f : it->second.f;
}
int Animator::GetInteger(const std::string& parameter) const {
    auto it = params_.find(parameter);
    return it == params_.end() ? 0 : it->second.i;
}

bool Animator::Play(const std::string& stateName) {
    // Must come before Enter: a start left for the next Advance would replace the played state
    // with the default one.
    EnsureStarted();
    if (!controller) return false;
    const int index = controller->FindState(stateName);
    if (index < 0) {
        engine::Log::Warning("Animator on '" + gameObject()->name + "' has no state '" + stateName + "'", this);
        return false;
    }
    Enter(index);
    return true;
}

std::string Animator::currentStateName() const {
    if (!controller || state_ < 0 || state_ >= static_cast<int>(controller->states.size())) return {};
    return controller->states[static_cast<size_t>(state_)].name;
}

// Not wrapped at 1: with a 2 s clip, 3 s in the state gives 1.5. A clip without length counts as
// played once, so an exit time of 1 passes at once.
float Animator::normalizedTime() const {
    if (!controller || state_ < 0) return 0;
    const float length = controller->states[static_cast<size_t>(state_)].clip.length;
    return length > 0 ? elapsed_ / length : 1.0f;
}

// The index must be valid and the controller set; callers check both. Entering the current state
// restarts it.
void Animator::Enter(int state) {
    state_ = state;
    clipTime_ = 0;
    elapsed_ = 0;
    fresh_ = true;
    history_.push_back(controller->states[static_cast<size_t>(state)].name);
}

bool Animator::Holds(const AnimatorCondition& c) const {
    auto it = params_.find(c.parameter);
    // An unknown parameter counts as false, so only IfNot holds; number comparisons fail whatever
    // the threshold.
    if (it == params_.end()) return c.mode == AnimatorConditionMode::IfNot;
    const Value& v = it->second;
    const float number = v.type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
    switch (c.mode) {
    case AnimatorConditionMode::If: return v.b;
    case AnimatorConditionMode::IfNot: return !v.b;
    case AnimatorConditionMode::Greater: return number > c.threshold;
    case AnimatorConditionMode::Less: return number < c.threshold;
    case AnimatorConditionMode::Equals: return number == c.threshold;
    case AnimatorConditionMode::NotEqual: return number != c.threshold;
    }
    return false;
}

bool Animator::TryTransition() {
    const std::string current = currentStateName();
    // Transitions from any state are looked at first, as a state machine's entry points.
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& t : controller->transitions) {
            // Pass 0 takes the any-state transitions and pass 1 those from the current state.
            // Within a pass the list order decides, and the first match wins.
            const bool fromAny = t.from.empty() || t.from == "Any";
            if (fromAny != (pass == 0)) continue;
            if (!fromAny && t.from != current) continue;
            // Without this, an any-state transition whose conditions stay true would restart its
            // target every frame.
            if (fromAny && t.to == current) continue;
            const int target = controller->FindState(t.to);
            if (target < 0) continue;
            // With exitTime 0.75 and a 2 s clip, the transition waits until 1.5 s have been
            // played.
            if (t.hasExitTime && normalizedTime() < t.exitTime) continue;
            // No conditions leaves this true, so such a transition is taken at once or as soon as
            // its exit time is reached.
            bool all = true;
            for (const AnimatorCondition& c : t.conditions) all = all && Holds(c);
            if (!all) continue;
            // Triggers are cleared only when the transition is taken; one that fails another
            // condition leaves them set for later frames.
            for (const AnimatorCondition& c : t.conditions)
                if (auto it = params_.find(c.parameter); it != params_.end() && it->second.type == AnimatorParameterType::Trigger)
                    it->second.b = false;
            Enter(target);
            return true;
        }
    return false;
}

void Animator::Fire(const std::string& functionName) {
    const auto receivers = gameObject()->GetComponents<IAnimationEventReceiver>();
    if (receivers.empty()) {
        engine::Log::Warning("Animation event '" + functionName + "' on '" + gameObject()->name + "' has no receiver", this);
        return;
    }
    for (IAnimationEventReceiver* r : receivers) r->OnAnimationEvent(functionName);
}

void Animator::Update() {
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime());
}

void Animator::Advance(float dt) {
    EnsureStarted();
    if (!controller || state_ < 0) return;
    TryTransition();
    // Read after TryTransition, so a state entered this frame already advances with its own clip
    // and speed.
    const AnimatorState& s = controller->states[static_cast<size_t>(state_)];
    float rate = speed * s.speed;
    if (!s.speedParameter.empty()) rate *= GetFloat(s.speedParameter);
    // For example, dt 0.02 with speed 2 and state speed 1.5 gives a step of 0.06 s.
    const float step = dt * rate;
    // A paused state does nothing, except on its first advance, which must still reach the clip
    // with includeStart set.
    if (step <= 0 && !fresh_) return;
    const int entered = state_;
    const bool includeStart = fresh_;
    fresh_ = false;
    elapsed_ += std::max(0.0f, step);
    const AnimationClip clip = s.clip; // an event may change the state
    // The clip works on a local time, so when an event moves to another state the zero set by
    // Enter isn't overwritten below.
    float t = clipTime_;
    clip.Advance(t, step, includeStart, [&](const std::string& name) {
        // Once an event has left the state, the remaining events of the old clip are dropped.
        if (state_ == entered) Fire(name);
    });
    if (state_ == entered) clipTime_ = t;
}

} // namespace graphics
