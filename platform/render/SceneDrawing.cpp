/*
 * Turns the world's enabled mesh renderers, skinned renderers and particles into calls on the mesh
 * drawer, seen from the main camera. Each mesh part is given a key naming its GPU buffers and a
 * version telling whether they are out of date, so unchanged geometry is not uploaded again.
 * Particles from all systems are gathered into one list and drawn after the meshes, and the
 * closing Collect frees buffers that no draw touched.
 */
#include "Renderer.h"

#include "engine/Camera.h"
#include "engine/World.h"
#include "graphics/Material.h"
#include "graphics/Mesh.h"
#include "graphics/MeshFilter.h"
#include "graphics/MeshRenderer.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SkinnedMeshRenderer.h"

#include <functional>

namespace render {
namespace {

// Meshes cannot be edited in place, so their arrays' addresses and sizes tell a change.
uint64_t VersionOf(const graphics::Mesh& mesh) {
    std::hash<const void*> h;
    // Only addresses and sizes are hashed, never the contents, so the cost does not grow with the
    // vertex count.
    uint64_t v = h(mesh.vertices().data()) ^ (mesh.vertices().size() * 0x9E3779B97F4A7C15ull);
    v ^= h(mesh.normals().data()) * 31 + mesh.normals().size();
    v ^= h(mesh.uv().data()) * 131;
    // The factor differs per submesh (7, 9, 11 and so on), so two triangle lists trading places
    // still change the result.
    for (int i = 0; i < mesh.subMeshCount(); ++i) v ^= (h(mesh.GetTriangles(i).data()) + mesh.GetTriangles(i).size()) * static_cast<uint64_t>(i * 2 + 7);
    return v;
}

// Tried in this order; the first name with a non-empty path decides both texture and offset.
const char* kTextureNames[] = {"_BaseTexture", "_MainTex", "_BaseMap"};

} // namespace

void Renderer::DrawScene() {
    const engine::Camera* camera = engine::Camera::main();
    // Without a camera Collect is not reached either, so mesh buffers stay until a frame that has
    // one.
    if (camera == nullptr) return;
    meshes_.Begin(camera->ViewMatrix(), camera->ProjectionMatrix(), engine::Vector3(-0.4f, -1.0f, 0.6f));
    auto& world = engine::World::Current();

    auto drawWith = [&](graphics::Renderer& r, const graphics::Mesh& mesh, const std::vector<engine::Vector3>* bakedVertices, uint64_t key, uint64_t version) {
        const auto& materials = r.sharedMaterials;
        const int subMeshes = std::max(1, mesh.subMeshCount());
        for (int s = 0; s < subMeshes; ++s) {
            // Submeshes beyond the material list reuse its last entry: three submeshes with two
            // materials take 0, 1 and 1.
            const graphics::Material* m = materials.empty() ? nullptr : materials[std::min<size_t>(static_cast<size_t>(s), materials.size() - 1)].get();
            engine::Color color = m != nullptr ? m->color() : engine::Color(0.8f, 0.8f, 0.8f, 1);
            // An explicit _BaseColor takes precedence over the material's general colour.
            if (m != nullptr && m->HasProperty("_BaseColor")) color = m->GetColor("_BaseColor");
            GLuint texture = textures_.White();
            engine::Vector2 offset(0);
            if (m != nullptr)
                for (const char* name : kTextureNames)
                    if (const std::string path = m->GetTexture(name); !path.empty()) {
                        // If the picture cannot be had the white texture stays, and the search
                        // still ends at this name.
                        if (GLuint t = textures_.Get(path)) texture = t;
                        offset = m->GetTextureOffset(name);
                        break;
                    }
            MeshGeometry g;
            g.vertices = bakedVertices != nullptr ? bakedVertices : &mesh.vertices();
            g.normals = &mesh.normals();
            g.uvs = &mesh.uv();
            g.triangles = &mesh.GetTriangles(s);
            // Multiplying by 16 leaves room for the submesh number: key 0x1000 with submesh 2
            // becomes 0x10002.
            meshes_.Draw(key * 16 + static_cast<uint64_t>(s), version, g, r.transform()->localToWorldMatrix(), color, texture, offset);
        }
    };

    for (graphics::MeshRenderer* r : world.FindObjectsOfType<graphics::MeshRenderer>()) {
        if (!r->enabled()) continue;
        auto* filter = r->GetComponent<graphics::MeshFilter>();
        if (filter == nullptr || !filter->sharedMesh) continue;
        const graphics::Mesh& mesh = *filter->sharedMesh;
        // The mesh's address is the key, so renderers sharing a mesh also share its buffers and
        // differ only in matrix, colour and texture.
        drawWith(*r, mesh, nullptr, reinterpret_cast<uintptr_t>(&mesh), VersionOf(mesh));
    }
    for (graphics::SkinnedMeshRenderer* r : world.FindObjectsOfType<graphics::SkinnedMeshRenderer>()) {
        if (!r->enabled() || !r->sharedMesh) continue;
        bool shaped = false;
        for (float w : r->blendShapeWeights) shaped = shaped || w != 0.0f;
        // With all weights at zero the shared mesh is drawn as it is, which avoids baking and a
        // separate upload.
        if (!shaped) {
            drawWith(*r, *r->sharedMesh, nullptr, reinterpret_cast<uintptr_t>(r->sharedMesh.get()), VersionOf(*r->sharedMesh));
            continue;
        }
        // This local array only has to outlive the drawWith call, since Draw copies the vertices
        // into its own buffer before returning.
        const std::vector<engine::Vector3> baked = r->BakeVertices();
        uint64_t version = VersionOf(*r->sharedMesh);
        // Multiplying before each addition makes the position of a weight count. Weights enter in
        // thousandths: 0.5 adds 500, and so does 0.5001, which therefore causes no new upload.
        for (float w : r->blendShapeWeights) version = version * 1000003u + static_cast<uint64_t>(w * 1000.0f);
        // Keyed by the renderer rather than the mesh, because two renderers may shape the same
        // mesh differently and would otherwise overwrite each other's buffers.
        drawWith(*r, *r->sharedMesh, &baked, reinterpret_cast<uintptr_t>(r), version);
    }

    std::vector<engine::Vector3> centres;
    std::vector<float> sizes;
    std::vector<engine::Color> colors;
    for (graphics::ParticleSystem* ps : world.FindObjectsOfType<graphics::ParticleSystem>())
        for (const auto& p : ps->particles()) {
            centres.push_back(p.position);
            sizes.push_back(p.size);
            colors.push_back(p.color);
        }
    // The camera's own right and up axes span the squares, which is what turns them towards the
    // viewer.
    meshes_.Billboards(centres, sizes, colors, camera->transform()->right(), camera->transform()->up(), textures_.White());
    meshes_.Collect();
}

} // namespace render
