/*
 * Keeps mesh data in GPU buffers across frames and draws it, along with unlit particle squares,
 * through one shared shader program. Begin has to come first in a frame, because it binds that
 * program and sets the camera, light, depth and blend state that Draw and Billboards rely on. Draw
 * marks the cache entry it touches as used, and Collect, run after the frame's draws, frees the
 * entries left unmarked. An OpenGL context must be current throughout, the destructor included.
 */
#include "MeshDrawer.h"

#include <glm/gtc/type_ptr.hpp>

namespace render {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
uniform mat4 model;
uniform mat4 viewProjection;
uniform vec2 textureOffset;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vNormal = mat3(model) * normal;
    vUv = uv + textureOffset;
    gl_Position = viewProjection * model * vec4(position, 1.0);
})";

// With lit set, brightness runs from 0.45 for a surface edge-on to the light up to 1.0 for one
// facing it; at 60 degrees it is 0.45 + 0.55 * 0.5 = 0.725. A near-zero normal is replaced by
// straight up, since normalizing it would divide by zero. Alpha is left out of the lighting.
const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform vec4 color;
uniform sampler2D picture;
uniform vec3 lightDirection;
uniform int lit;
out vec4 fragment;
void main() {
    vec4 base = color * texture(picture, vUv);
    float light = 1.0;
    if (lit == 1) {
        vec3 n = length(vNormal) > 0.0001 ? normalize(vNormal) : vec3(0.0, 1.0, 0.0);
        // Both faces are lit alike: the world's handedness flips winding.
        light = 0.45 + 0.55 * abs(dot(n, -lightDirection));
    }
    fragment = vec4(base.rgb * light, base.a);
})";

} // namespace

MeshDrawer::~MeshDrawer() {
    for (auto& [key, b] : buffers_) {
        glDeleteBuffers(1, &b.vbo);
        glDeleteBuffers(1, &b.ebo);
        glDeleteVertexArrays(1, &b.vao);
    }
    if (quadVbo_ != 0) glDeleteBuffers(1, &quadVbo_);
    if (quadVao_ != 0) glDeleteVertexArrays(1, &quadVao_);
}

// Builds the shader before creating the quad objects, so a failed build returns false with both
// quad names still 0, which the destructor skips.
bool MeshDrawer::Init() {
    if (!program_.Build(kVertex, kFragment, "meshes")) return false;
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glEnableVertexAttribArray(0);
    // Each quad vertex takes 7 floats (28 bytes), of which only the first three are read. The
    // pointer remembers the buffer's name, so Billboards can refill that buffer without setting
    // the attribute again.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<void*>(0));
    glBindVertexArray(0);
    return true;
}

void MeshDrawer::Begin(const engine::Matrix4x4& view, const engine::Matrix4x4& projection, const engine::Vector3& lightDirection) {
    view_ = view;
    projection_ = projection;
    glEnable(GL_DEPTH_TEST);
    // A fragment at exactly the depth already stored still passes, so a later draw can cover
    // coplanar geometry.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    // The view matrix sits on the right so that it is applied to a point before the projection.
    const engine::Matrix4x4 vp = projection_ * view_;
    glUniformMatrix4fv(program_.Uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(vp));
    // Unit length keeps the shader's dot product within 1, and with it the brightness at or below
    // 1.0.
    const engine::Vector3 light = engine::Normalized(lightDirection);
    glUniform3f(program_.Uniform("lightDirection"), light.x, light.y, light.z);
    glUniform1i(program_.Uniform("picture"), 0);
}

void MeshDrawer::Draw(uint64_t key, uint64_t version, const MeshGeometry& g, const engine::Matrix4x4& model, const engine::Color& color, GLuint texture,
                      const engine::Vector2& offset) {
    // Leaving here does not mark the key as used, so buffers it had from earlier frames go at the
    // next Collect unless another draw uses them.
    if (g.vertices == nullptr || g.triangles == nullptr || g.vertices->empty() || g.triangles->empty()) return;
    Buffers& b = buffers_[key];
    b.used = true;
    // The vao test is needed besides the version: a fresh entry starts at version 0 and would
    // otherwise pass for uploaded if the caller's version were 0 too.
    if (b.vao == 0 || b.version != version) {
        if (b.vao == 0) {
            glGenVertexArrays(1, &b.vao);
            glGenBuffers(1, &b.vbo);
            glGenBuffers(1, &b.ebo);
        }
        const size_t n = g.vertices->size();
        std::vector<float> interleaved;
        interleaved.reserve(n * 8);
        for (size_t i = 0; i < n; ++i) {
            const auto& p = (*g.vertices)[i];
            // Normal and texture coordinate arrays may be absent or shorter than the vertices; the
            // gaps get an upward normal and (0, 0).
            const engine::Vector3 nrm = g.normals != nullptr && i < g.normals->size() ? (*g.normals)[i] : engine::Vector3(0, 1, 0);
            const engine::Vector2 uv = g.uvs != nullptr && i < g.uvs->size() ? (*g.uvs)[i] : engine::Vector2(0);
            interleaved.insert(interleaved.end(), {p.x, p.y, p.z, nrm.x, nrm.y, nrm.z, uv.x, uv.y});
        }
        std::vector<unsigned> indices;
        indices.reserve(g.triangles->size());
        // Indices outside 0 to n - 1 are left out, so b.count comes from the kept list and not
        // from the size of g.triangles.
        for (int t : *g.triangles)
            if (t >= 0 && static_cast<size_t>(t) < n) indices.push_back(static_cast<unsigned>(t));
        // The vertex array must be bound before the element buffer, because it records that
        // binding along with the attribute layout. The draw below then needs only the vertex
        // array.
        glBindVertexArray(b.vao);
        glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(), GL_DYNAMIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)), indices.data(), GL_DYNAMIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        // A vertex is 8 floats, 32 bytes: position at byte 0, normal at 12, texture coordinate at
        // 24.
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(6 * sizeof(float)));
        b.count = static_cast<GLsizei>(indices.size());
        b.version = version;
    }
    glUniformMatrix4fv(program_.Uniform("model"), 1, GL_FALSE, glm::value_ptr(model));
    glUniform4f(program_.Uniform("color"), color.r, color.g, color.b, color.a);
    glUniform2f(program_.Uniform("textureOffset"), offset.x, offset.y);
    glUniform1i(program_.Uniform("lit"), 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(b.vao);
    glDrawElements(GL_TRIANGLES, b.count, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

void MeshDrawer::Billboards(const std::vector<engine::Vector3>& centres, const std::vector<float>& sizes, const std::vector<engine::Color>& colors,
                            const engine::Vector3& right, const engine::Vector3& up, GLuint white) {
    if (centres.empty()) return;
    const engine::Matrix4x4 identity(1.0f);
    glUniformMatrix4fv(program_.Uniform("model"), 1, GL_FALSE, glm::value_ptr(identity));
    glUniform2f(program_.Uniform("textureOffset"), 0, 0);
    glUniform1i(program_.Uniform("lit"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, white);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    // With these arrays off, every corner takes the constant normal and texture coordinate set
    // below. The off state belongs to the quad's vertex array, so mesh layouts are unaffected.
    glDisableVertexAttribArray(1);
    glDisableVertexAttribArray(2);
    glVertexAttrib3f(1, 0, 1, 0);
    glVertexAttrib2f(2, 0, 0);
    // One colour per draw keeps the shader shared with meshes.
    for (size_t i = 0; i < centres.size(); ++i) {
        // Half the size, since corners lie that far either side of the centre: size 0.2 gives
        // offsets of 0.1. A particle without a size entry counts as 0.1 wide.
        const float s = (i < sizes.size() ? sizes[i] : 0.1f) * 0.5f;
        const engine::Vector3 c = centres[i], r = right * s, u = up * s;
        // Two triangles share the diagonal from lower left to upper right.
        const engine::Vector3 corners[6] = {c - r - u, c + r - u, c + r + u, c - r - u, c + r + u, c - r + u};
        float data[6 * 7];
        for (int k = 0; k < 6; ++k) {
            data[k * 7 + 0] = corners[k].x;
            data[k * 7 + 1] = corners[k].y;
            data[k * 7 + 2] = corners[k].z;
        }
        const engine::Color col = i < colors.size() ? colors[i] : engine::Color::White();
        glUniform4f(program_.Uniform("color"), col.r, col.g, col.b, col.a);
        glBufferData(GL_ARRAY_BUFFER, sizeof(data), data, GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    glBindVertexArray(0);
}

// Clears the marks of surviving entries for the next round, so a second call with no draws in
// between would free every mesh buffer.
void MeshDrawer::Collect() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (!it->second.used) {
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            glDeleteVertexArrays(1, &it->second.vao);
            // Erasing returns the next valid iterator; advancing the erased one would be
            // undefined.
            it = buffers_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

} // namespace render
