#pragma once

namespace tween {

// The shape of a path through its points.
enum class PathType {
    Linear,     // straight segments
    CatmullRom, // a smooth curve through every point
};

} // namespace tween
