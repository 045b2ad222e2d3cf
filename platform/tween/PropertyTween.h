#pragma once
#include "tween/TweenCore.h"

#include "engine/Math.h"

#include <functional>

namespace tween {

// Unclamped blends, so that overshooting eases overshoot.
[[nodiscard]] inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
[[nodiscard]] inline engine::Vector2 Mix(const engine::Vector2& a, const engine::Vector2& b, float t) { return a + (b - a) * t; }
[[nodiscard]] inline engine::Vector3 Mix(const engine::Vector3& a, const engine::Vector3& b, float t) { return a + (b - a) * t; }
[[nodiscard]] inline engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
[[nodiscard]] inline engine::Quaternion Mix(const engine::Quaternion& a, const engine::Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}
[[nodiscard]] inline engine::Color Add(const engine::Color& a, const engine::Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
template <class T> [[nodiscard]] T Add(const T& a, const T& b) { return a + b; }
[[nodiscard]] inline engine::Quaternion Add(const engine::Quaternion& a, const engine::Quaternion& b) { return a * b; }

// A tween of one value through a getter and a setter, from the value at its start.
template <class T> class PropertyTween : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T from{};
    T to{};
    bool hasFrom = false; // from is fixed instead of read at the start

protected:
    void Begin() override {
        if (!hasFrom) from = getter();
        if (relative) to = Add(from, to);
    }
    void Apply(float eased, int) override { setter(Mix(from, to, eased)); }
};

} // namespace tween
