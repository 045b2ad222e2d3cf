/*
 * Picks the active camera and converts between world space and screen pixels. The point
 * conversions share one scheme: pixels map to -1..1 across the screen, then scale by the tangent
 * of half the vertical field of view, with the aspect ratio widening x. They work in a camera
 * space that looks down +z, while ViewMatrix flips z for drawing.
 */
#include "Camera.h"

#include "Input.h"
#include "World.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Camera* Camera::main() {
    auto* world = World::CurrentOrNull();
    if (world == nullptr) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : world->FindObjectsOfType<Camera>()) {
        if (!c->enabled()) continue;
        if (c->CompareTag("MainCamera")) return c;
        if (first == nullptr) first = c;
    }
    return first;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

Ray Camera::ScreenPointToRay(const Vector3& sp) const {
    // On a screen 800 pixels wide, x = 600 gives 600 / 800 * 2 - 1 = 0.5, halfway from the centre
    // to the right edge.
    const float ndcX = sp.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f;
    const float ndcY = sp.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f;
    const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    const Vector3 local(ndcX * tanHalf * aspect(), ndcY * tanHalf, 1.0f);
    const Transform* t = transform();
    Ray ray;
    // local has z = 1, so scaling it by nearClipPlane puts the origin on the near plane.
    ray.origin = t->position() + t->TransformDirection(local * nearClipPlane);
    ray.direction = Normalized(t->TransformDirection(local));
    return ray;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 local = transform()->InverseTransformDirection(world - transform()->position());
    const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float z = local.z;
    // Keeps the divisions below finite for a point in the camera's own plane; the returned z is
    // the unclamped one, negative behind the camera.
    const float safeZ = std::abs(z) < 1e-6f ? 1e-6f : z;
    const float ndcX = local.x / (safeZ * tanHalf * aspect());
    const float ndcY = local.y / (safeZ * tanHalf);
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(Screen::width()), (ndcY + 1.0f) * 0.5f * static_cast<float>(Screen::height()), z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& sp) const {
    const float ndcX = sp.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f;
    const float ndcY = sp.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f;
    const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // x and y grow with sp.z, so sp.z = 0 gives the camera's own position for any pixel.
    const Vector3 local(ndcX * tanHalf * aspect() * sp.z, ndcY * tanHalf * sp.z, sp.z);
    return transform()->position() + transform()->TransformDirection(local);
}

Matrix4x4 Camera::ViewMatrix() const {
    // World to camera space, then flip z so the camera looks down -z as GL expects.
    const Matrix4x4 worldToCamera = glm::inverse(glm::translate(Matrix4x4(1), transform()->position()) * glm::mat4_cast(transform()->rotation()));
    return glm::scale(Matrix4x4(1), Vector3(1, 1, -1)) * worldToCamera;
}

Matrix4x4 Camera::ProjectionMatrix() const { return glm::perspective(fieldOfView * Mathf::Deg2Rad, aspect(), nearClipPlane, farClipPlane); }

} // namespace engine
