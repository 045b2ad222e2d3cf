#pragma once
#include "Gl.h"
#include "ShaderProgram.h"

#include "engine/Math.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace render {

// What one draw of a mesh needs; the arrays stay owned by the mesh.
struct MeshGeometry {
    const std::vector<engine::Vector3>* vertices = nullptr;
    const std::vector<engine::Vector3>* normals = nullptr;
    const std::vector<engine::Vector2>* uvs = nullptr;
    const std::vector<int>* triangles = nullptr;
};

// Lit meshes and camera-facing particle quads in the 3D pass.
class MeshDrawer {
public:
    ~MeshDrawer();
    bool Init();
    void Begin(const engine::Matrix4x4& view, const engine::Matrix4x4& projection, const engine::Vector3& lightDirection);
    // Buffers are kept per key and uploaded again when the version changes.
    void Draw(uint64_t key, uint64_t version, const MeshGeometry& geometry, const engine::Matrix4x4& model, const engine::Color& color,
              GLuint texture, const engine::Vector2& textureOffset);
    // Unlit squares facing the camera (particles), size in world units.
    void Billboards(const std::vector<engine::Vector3>& centres, const std::vector<float>& sizes, const std::vector<engine::Color>& colors,
                    const engine::Vector3& cameraRight, const engine::Vector3& cameraUp, GLuint white);
    // Drops the buffers of meshes not drawn since the last call.
    void Collect();

private:
    struct Buffers {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei count = 0;
        uint64_t version = 0;
        bool used = false;
    };
    ShaderProgram program_;
    engine::Matrix4x4 view_{1}, projection_{1};
    std::unordered_map<uint64_t, Buffers> buffers_;
    GLuint quadVao_ = 0, quadVbo_ = 0;
};

} // namespace render
