/*
 * Holds the state tints and fade settings as plain data, and lists them by name for a field
 * visitor.
 */
#pragma once
#include "engine/Math.h"

namespace ui {

// The tints of a selectable's states, and how long a change fades.
struct ColorBlock {
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    engine::Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    engine::Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    // Used as a graphic's tint, the alpha of 0.5 halves the drawn opacity as well as darkening the
    // colour.
    engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f; // seconds of unscaled time

    // The keys are strings of their own, so renaming a member does not change its key.
    template <class F> static void Fields(F& f) {
        f.Field("normalColor", &ColorBlock::normalColor);
        f.Field("highlightedColor", &ColorBlock::highlightedColor);
        f.Field("pressedColor", &ColorBlock::pressedColor);
        f.Field("selectedColor", &ColorBlock::selectedColor);
        f.Field("disabledColor", &ColorBlock::disabledColor);
        f.Field("colorMultiplier", &ColorBlock::colorMultiplier);
        f.Field("fadeDuration", &ColorBlock::fadeDuration);
    }
};

} // namespace ui
