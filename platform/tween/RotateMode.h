#pragma once

namespace tween {

// How a rotation to Euler angles finds its way.
enum class RotateMode {
    Fast,          // each Euler angle the short way round (never more than 180° per axis)
    FastBeyond360, // each Euler angle by the full difference, so 720 turns twice
    Shortest,      // the shortest arc between the two orientations
};

} // namespace tween
