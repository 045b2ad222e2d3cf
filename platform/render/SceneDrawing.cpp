#include "Renderer.h"

#include "engine/Camera.h"
#include "engine/World.h"

namespace render {

// The 3D pass: filled in with the graphics layer's meshes and particles.
void Renderer::DrawScene() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    meshes_.Begin(camera->ViewMatrix(), camera->ProjectionMatrix(), engine::Vector3(-0.4f, -1.0f, 0.6f));
    meshes_.Collect();
}

} // namespace render
