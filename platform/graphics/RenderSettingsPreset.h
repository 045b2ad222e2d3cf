/*
 * Holds a scene's light, ambient, reflection and fog values with defaults for a new preset. It
 * computes nothing and checks no ranges, so values reach the reader exactly as set.
 */
#pragma once
#include "engine/DataAsset.h"
#include "engine/Math.h"

#include <string>

namespace graphics {

// Lighting and atmosphere of a scene, as plain data for the renderer.
class RenderSettingsPreset : public engine::DataAsset {
public:
    std::string skybox;
    // A slightly warm white, with blue the lowest channel at 0.84.
    engine::Color sunColor{1, 0.96f, 0.84f, 1};
    float sunIntensity = 1.0f;
    // In x, y, z order: 50 about x and -30 about y.
    engine::Vector3 sunRotation{50, -30, 0}; // Euler degrees
    float shadowStrength = 1.0f;
    engine::Color ambientColor{0.2f, 0.2f, 0.2f, 1};
    float reflectionIntensity = 1.0f;
    bool fog = false;
    engine::Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;

    // A member takes part in loading and saving only when it is listed here, and the string is its
    // name in files.
    template <class F> static void Fields(F& f) {
        f.Field("skybox", &RenderSettingsPreset::skybox);
        f.Field("sunColor", &RenderSettingsPreset::sunColor);
        f.Field("sunIntensity", &RenderSettingsPreset::sunIntensity);
        f.Field("sunRotation", &RenderSettingsPreset::sunRotation);
        f.Field("shadowStrength", &RenderSettingsPreset::shadowStrength);
        f.Field("ambientColor", &RenderSettingsPreset::ambientColor);
        f.Field("reflectionIntensity", &RenderSettingsPreset::reflectionIntensity);
        f.Field("fog", &RenderSettingsPreset::fog);
        f.Field("fogColor", &RenderSettingsPreset::fogColor);
        f.Field("fogDensity", &RenderSettingsPreset::fogDensity);
    }
};

} // namespace graphics
