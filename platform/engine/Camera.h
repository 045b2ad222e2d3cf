#pragma once
#include "Component.h"
#include "Math.h"

namespace engine {

// A perspective camera. Rays and projections use the screen size in pixels
// (origin bottom-left); depth in WorldToScreenPoint is in world units.
class Camera : public Component {
public:
    float fieldOfView = 60;     // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.45f, 0.65f, 0.85f, 1};
    int depth = 0;

    // The first enabled camera tagged "MainCamera", else the first enabled camera.
    [[nodiscard]] static Camera* main();

    [[nodiscard]] Ray ScreenPointToRay(const Vector3& screenPoint) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const; // z = distance from the camera
    [[nodiscard]] float aspect() const;
    [[nodiscard]] Matrix4x4 ViewMatrix() const;       // looking down +z, y up
    [[nodiscard]] Matrix4x4 ProjectionMatrix() const; // to clip space for drawing

    template <class F> static void Fields(F& f) {
        f.Field("fieldOfView", &Camera::fieldOfView);
        f.Field("nearClipPlane", &Camera::nearClipPlane);
        f.Field("farClipPlane", &Camera::farClipPlane);
        f.Field("backgroundColor", &Camera::backgroundColor);
        f.Field("depth", &Camera::depth);
    }
};

} // namespace engine
