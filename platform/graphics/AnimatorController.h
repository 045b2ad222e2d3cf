#pragma once
#include "AnimatorParameter.h"
#include "AnimatorState.h"
#include "AnimatorTransition.h"

#include "engine/DataAsset.h"

#include <string>
#include <vector>

namespace graphics {

// A state machine as data, shared by the animators that name it.
class AnimatorController : public engine::DataAsset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState; // the first state when empty

    // -1 when there is no such state.
    [[nodiscard]] int FindState(const std::string& stateName) const;

    template <class F> static void Fields(F& f) {
        f.Field("parameters", &AnimatorController::parameters);
        f.Field("states", &AnimatorController::states);
        f.Field("transitions", &AnimatorController::transitions);
        f.Field("defaultState", &AnimatorController::defaultState);
    }
};

} // namespace graphics
