/*
 * Gives the names of the parameter types and condition modes, and finds a controller's states by
 * name for the Animator, which keeps the index.
 */
#include "AnimatorController.h"

#include <array>

namespace graphics {

std::span<const engine::EnumEntry<AnimatorParameterType>> EnumEntries(AnimatorParameterType) {
    // A new enum value needs an entry here and a larger array size.
    static constexpr std::array<engine::EnumEntry<AnimatorParameterType>, 4> entries{{
        {AnimatorParameterType::Float, "Float"},
        {AnimatorParameterType::Int, "Int"},
        {AnimatorParameterType::Bool, "Bool"},
        {AnimatorParameterType::Trigger, "Trigger"},
    }};
    return entries;
}

std::span<const engine::EnumEntry<AnimatorConditionMode>> EnumEntries(AnimatorConditionMode) {
    static constexpr std::array<engine::EnumEntry<AnimatorConditionMode>, 6> entries{{
        {AnimatorConditionMode::If, "If"},
        {AnimatorConditionMode::IfNot, "IfNot"},
        {AnimatorConditionMode::Greater, "Greater"},
        {AnimatorConditionMode::Less, "Less"},
        {AnimatorConditionMode::Equals, "Equals"},
        {AnimatorConditionMode::NotEqual, "NotEqual"},
    }};
    return entries;
}

// Matches the exact name; with duplicates the first state wins. The index holds only while the
// order of states is unchanged.
int AnimatorController::FindState(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

} // namespace graphics
