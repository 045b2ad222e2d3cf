#pragma once
#include "engine/Fields.h"

#include <span>

namespace tween {

// The standard easing curves. A tween without an ease of its own uses kDefaultEase.
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InCirc, OutCirc, InOutCirc,
};

// The ease of every tween that does not set one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction of t in [0, 1]; exactly 0 at 0 and 1 at 1. Back overshoots between.
[[nodiscard]] float Evaluate(Ease ease, float t);

// Names for scene files ("OutBack").
[[nodiscard]] std::span<const engine::EnumEntry<Ease>> EnumEntries(Ease);

} // namespace tween
