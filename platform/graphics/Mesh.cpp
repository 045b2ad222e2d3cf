/*
 * Holds editable vertex and triangle data, derives normals, bounds and blended shapes from it, and
 * loads shared meshes by name. Vertices come first, since triangles are checked against them, and
 * normals are computed from both. Named tries the primitives, then its cache, then a JSON file,
 * and the field codec at the end uses it to turn names in data into meshes.
 */
#include "Mesh.h"

#include "Primitives.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <unordered_map>

namespace graphics {

void Mesh::SetVertices(std::vector<engine::Vector3> v) {
    vertices_ = std::move(v);
    RecalculateBounds();
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& sub : subMeshes_) all.insert(all.end(), sub.begin(), sub.end());
    return all;
}

bool Mesh::SetTriangles(std::vector<int> tris, int subMesh, bool onlyThisSubMesh) {
    // All checks come before any change, so a refused list leaves the mesh as it was.
    if (subMesh < 0 || tris.size() % 3 != 0) {
        engine::Log::Error("Mesh '" + name + "': triangles must come in threes for an existing sub-mesh");
        return false;
    }
    for (int index : tris)
        if (index < 0 || index >= vertexCount()) {
            engine::Log::Error("Mesh '" + name + "': a triangle refers to vertex " + std::to_string(index) + " of " +
                               std::to_string(vertexCount()));
            return false;
        }
    // Lower sub-meshes are kept as empty lists: for subMesh 2 the mesh ends up with three, of
    // which 0 and 1 are empty.
    if (onlyThisSubMesh) subMeshes_.assign(static_cast<size_t>(subMesh) + 1, {});
    // An index past the end grows the mesh, with empty sub-meshes filling the gap.
    if (subMesh >= subMeshCount()) subMeshes_.resize(static_cast<size_t>(subMesh) + 1);
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(tris);
    return true;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // Static, so that a reference can be returned for an index out of range.
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) return none;
    return subMeshes_[static_cast<size_t>(subMesh)];
}

// At least one sub-mesh remains. Shrinking drops the last lists; growing adds empty ones.
void Mesh::SetSubMeshCount(int count) { subMeshes_.resize(static_cast<size_t>(count < 1 ? 1 : count)); }

int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
    for (int i = 0; i < blendShapeCount(); ++i)
        if (blendShapes_[static_cast<size_t>(i)].name == shapeName) return i;
    return -1;
}

std::vector<engine::Vector3> Mesh::BlendedVertices(const std::vector<float>& weights) const {
    std::vector<engine::Vector3> out = vertices_;
    for (size_t s = 0; s < blendShapes_.size() && s < weights.size(); ++s) {
        // Weight 50 gives 0.5, so a delta of (0, 2, 0) moves its vertex up by 1. Weights aren't
        // clamped, and the shapes add up.
        const float w = weights[s] / 100.0f;
        if (w == 0) continue;
        const auto& deltas = blendShapes_[s].deltaVertices;
        // A shape with fewer deltas than vertices leaves the rest unmoved.
        for (size_t i = 0; i < out.size() && i < deltas.size(); ++i) out[i] += deltas[i] * w;
    }
    return out;
}

void Mesh::RecalculateNormals() {
    std::vector<engine::Vector3> n(vertices_.size(), engine::Vector3(0));
    for (const auto& sub : subMeshes_)
        for (size_t t = 0; t + 2 < sub.size(); t += 3) {
            const auto a = static_cast<size_t>(sub[t]), b = static_cast<size_t>(sub[t + 1]), c = static_cast<size_t>(sub[t + 2]);
            // Left unnormalized: its length is twice the triangle's area, so larger faces pull a
            // shared vertex's normal more. Legs of 2 and 2 at a right angle weigh 4, legs of 1 and
            // 1 weigh 1.
            const engine::Vector3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            n[a] += face;
            n[b] += face;
            n[c] += face;
        }
    for (auto& v : n) {
        const float len = glm::length(v);
        // Vertices without a triangle, or whose faces cancel out, get an up normal instead of a
        // division by zero.
        v = len > 0 ? v / len : engine::Vector3(0, 1, 0);
    }
    normals_ = std::move(n);
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starts from a vertex rather than zero, which would stretch the box to the origin.
    engine::Vector3 mn = vertices_[0], mx = vertices_[0];
    for (const auto& v : vertices_) {
        mn = glm::min(mn, v);
        mx = glm::max(mx, v);
    }
    bounds_.SetMinMax(mn, mx);
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    // One empty sub-mesh stays, as in a new mesh. The name and the dynamic hint are kept.
    subMeshes_.assign(1, {});
    blendShapes_.clear();
    bounds_ = {};
}

namespace {

std::shared_ptr<Mesh> LoadMeshFile(const std::string& path) {
    engine::json j;
    if (!engine::Resources::ReadJson(path, j, false) || !j.is_object()) return nullptr;
    engine::LoadContext ctx(path);
    auto mesh = std::make_shared<Mesh>();
    // The path serves as the name, so the codec's Write gives back something Read can load.
    mesh->name = path;
    std::vector<engine::Vector3> vertices, normals;
    std::vector<engine::Vector2> uv;
    std::vector<std::vector<int>> subMeshes;
    std::vector<int> tris;
    bool ok = true;
    auto read = [&](const char* key, auto& out) {
        // A missing key leaves its list empty and isn't an error.
        if (!j.contains(key)) return;
        using V = std::decay_t<decltype(out)>;
        if (!engine::FieldCodec<V>::Read(j[key], out, ctx, key)) ok = false;
    };
    read("vertices", vertices);
    read("normals", normals);
    read("uv", uv);
    read("triangles", tris);
    read("subMeshes", subMeshes);
    if (!ok || ctx.errorCount() > 0) return nullptr;
    // Must precede SetTriangles, which refuses indices outside the current vertices.
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(std::move(uv));
    // "triangles" is used only when "subMeshes" is missing or empty.
    if (subMeshes.empty()) subMeshes.push_back(std::move(tris));
    mesh->SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (size_t i = 0; i < subMeshes.size(); ++i)
        if (!mesh->SetTriangles(std::move(subMeshes[i]), static_cast<int>(i))) return nullptr;
    // Done last, as computing normals needs the triangles in place.
    if (normals.empty())
        mesh->RecalculateNormals();
    else
        mesh->SetNormals(std::move(normals));
    return mesh;
}

} // namespace

std::shared_ptr<Mesh> Mesh::Named(const std::string& nameOrPath) {
    if (auto primitive = Primitives::Shared(nameOrPath)) return primitive;
    static std::unordered_map<std::string, std::shared_ptr<Mesh>> loaded;
    // The root is part of the key, so the same path under another root is loaded separately.
    const std::string key = engine::Resources::Root() + "|" + nameOrPath;
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    auto mesh = LoadMeshFile(nameOrPath);
    // Failures aren't cached, so a later call tries the file again.
    if (!mesh) {
        engine::Log::Error("No primitive or readable mesh file named '" + nameOrPath + "'");
        return nullptr;
    }
    loaded[key] = mesh;
    return mesh;
}

} // namespace graphics

bool engine::FieldCodec<std::shared_ptr<graphics::Mesh>>::Read(const json& j, std::shared_ptr<graphics::Mesh>& v, LoadContext& ctx,
                                                               const std::string& field) {
    if (j.is_null()) {
        v.reset();
        return true;
    }
    if (!j.is_string()) return false;
    v = graphics::Mesh::Named(j.get<std::string>());
    // An unknown name is reported here and still returns true, with v null; false is kept for a
    // value that is neither null nor a string.
    if (!v) ctx.Fail(field, "a primitive name or an existing mesh file, not '" + j.get<std::string>() + "'");
    return true;
}

engine::json engine::FieldCodec<std::shared_ptr<graphics::Mesh>>::Write(const std::shared_ptr<graphics::Mesh>& v) {
    return v ? json(v->name) : json(nullptr);
}
