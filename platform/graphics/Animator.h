#pragma once
#include "AnimatorController.h"

#include "engine/Component.h"
#include "engine/Fields.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace graphics {

enum class AnimatorUpdateMode { Normal, UnscaledTime };
std::span<const engine::EnumEntry<AnimatorUpdateMode>> EnumEntries(AnimatorUpdateMode);

// Runs a controller's state machine each frame while enabled: takes at most
// one transition (consuming the triggers it tested), then advances the
// state's clip by deltaTime x speed x the state's speed (x its speed
// parameter), firing the clip's events on the IAnimationEventReceiver
// components of its object. Parameters a controller does not declare are
// made when first set.
class Animator : public engine::Component {
public:
    std::shared_ptr<AnimatorController> controller;
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Sets the controller and restarts at its default state with its default parameters.
    void SetController(std::shared_ptr<AnimatorController> c);

    void SetTrigger(const std::string& parameter);
    void ResetTrigger(const std::string& parameter);
    void SetBool(const std::string& parameter, bool value);
    [[nodiscard]] bool GetBool(const std::string& parameter) const;
    void SetFloat(const std::string& parameter, float value);
    [[nodiscard]] float GetFloat(const std::string& parameter) const;
    void SetInteger(const std::string& parameter, int value);
    [[nodiscard]] int GetInteger(const std::string& parameter) const;
    // Whether a trigger is set and not yet consumed.
    [[nodiscard]] bool GetTrigger(const std::string& parameter) const;

    // Enters a state now, from its start; false when there is no such state.
    bool Play(const std::string& stateName);
    // The current state's name, empty before the first frame or without states.
    [[nodiscard]] std::string currentStateName() const;
    [[nodiscard]] bool IsInState(const std::string& stateName) const { return currentStateName() == stateName; }
    // Times through the current state's clip (0.5 = half way).
    [[nodiscard]] float normalizedTime() const;
    // Every state entered, in order.
    [[nodiscard]] const std::vector<std::string>& stateHistory() const { return history_; }

    void Update() override;
    // Advances by dt seconds of its clock, before speeds.
    void Advance(float dt);

    template <class F> static void Fields(F& f) {
        f.Field("controller", &Animator::controller);
        f.Field("speed", &Animator::speed);
        f.Field("updateMode", &Animator::updateMode);
    }

private:
    struct Value {
        AnimatorParameterType type = AnimatorParameterType::Float;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    void EnsureStarted();
    void Enter(int state);
    [[nodiscard]] bool Holds(const AnimatorCondition& c) const;
    bool TryTransition();
    void Fire(const std::string& functionName);
    Value& Slot(const std::string& parameter, AnimatorParameterType type);

    std::map<std::string, Value> params_;
    std::shared_ptr<AnimatorController> started_; // the controller the parameters came from
    int state_ = -1;
    float clipTime_ = 0;
    float elapsed_ = 0; // in the state, unwrapped
    bool fresh_ = false;
    std::vector<std::string> history_;
};

} // namespace graphics
