/*
 * Describes a controller's typed parameters; an Animator copies them into its own values when it
 * starts.
 */
#pragma once
#include "engine/Fields.h"

#include <span>
#include <string>

namespace graphics {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
std::span<const engine::EnumEntry<AnimatorParameterType>> EnumEntries(AnimatorParameterType);

// A parameter a controller declares, with its starting value.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    // The three defaults are all copied, but conditions compare defaultInt for an Int and
    // defaultFloat otherwise.
    float defaultFloat = 0;
    int defaultInt = 0;
    // Also the start value of a Trigger, so true starts it set.
    bool defaultBool = false;

    template <class F> static void Fields(F& f) {
        f.Field("name", &AnimatorParameter::name);
        f.Field("type", &AnimatorParameter::type);
        f.Field("defaultFloat", &AnimatorParameter::defaultFloat);
        f.Field("defaultInt", &AnimatorParameter::defaultInt);
        f.Field("defaultBool", &AnimatorParameter::defaultBool);
    }
};

} // namespace graphics
