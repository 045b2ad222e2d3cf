#pragma once
#include "BlendShape.h"

#include "engine/Fields.h"
#include "engine/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace graphics {

// Vertex data with one triangle list per sub-mesh. Vertex arrays are set
// whole, as read; setting vertices recomputes the bounds. A copy (the copy
// constructor) is an independent mesh.
class Mesh {
public:
    std::string name;

    [[nodiscard]] const std::vector<engine::Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<engine::Vector3> v);
    [[nodiscard]] int vertexCount() const { return static_cast<int>(vertices_.size()); }
    [[nodiscard]] const std::vector<engine::Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<engine::Vector3> n) { normals_ = std::move(n); }
    [[nodiscard]] const std::vector<engine::Vector2>& uv() const { return uv_; }
    void SetUVs(std::vector<engine::Vector2> uv) { uv_ = std::move(uv); }
    [[nodiscard]] const std::vector<engine::Color>& colors() const { return colors_; }
    void SetColors(std::vector<engine::Color> c) { colors_ = std::move(c); }

    // Every sub-mesh's triangles, one after another.
    [[nodiscard]] std::vector<int> triangles() const;
    // Replaces the mesh's triangles with one sub-mesh.
    void SetTriangles(std::vector<int> triangles) { SetTriangles(std::move(triangles), 0, true); }
    // Sets one sub-mesh; false (logged) when an index is outside the vertices or the count is not a multiple of 3.
    bool SetTriangles(std::vector<int> triangles, int subMesh, bool onlyThisSubMesh = false);
    [[nodiscard]] const std::vector<int>& GetTriangles(int subMesh) const;
    [[nodiscard]] int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);

    [[nodiscard]] int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    void AddBlendShape(BlendShape shape) { blendShapes_.push_back(std::move(shape)); }
    [[nodiscard]] const BlendShape& GetBlendShape(int index) const { return blendShapes_.at(static_cast<size_t>(index)); }
    [[nodiscard]] int GetBlendShapeIndex(const std::string& shapeName) const; // -1 when missing
    // Vertices with the blend shapes applied at weights 0..100 (one per shape, missing ones 0).
    [[nodiscard]] std::vector<engine::Vector3> BlendedVertices(const std::vector<float>& weights) const;

    // Smooth normals from the triangles.
    void RecalculateNormals();
    void RecalculateBounds();
    [[nodiscard]] const engine::Bounds& bounds() const { return bounds_; }
    // A hint that the vertices change often.
    void MarkDynamic() { dynamic_ = true; }
    [[nodiscard]] bool isDynamic() const { return dynamic_; }
    void Clear();

    // A mesh by file name: a primitive ("Cube", "Sphere", "Cylinder", "Capsule", "Plane", "Quad")
    // or a mesh file under assets ({"vertices", "triangles", "normals", "uv", "subMeshes"}).
    // Shared by every caller; nullptr (logged) when unknown.
    [[nodiscard]] static std::shared_ptr<Mesh> Named(const std::string& nameOrPath);

private:
    std::vector<engine::Vector3> vertices_;
    std::vector<engine::Vector3> normals_;
    std::vector<engine::Vector2> uv_;
    std::vector<engine::Color> colors_;
    std::vector<std::vector<int>> subMeshes_{{}};
    std::vector<BlendShape> blendShapes_;
    engine::Bounds bounds_;
    bool dynamic_ = false;
};

} // namespace graphics

// In files: a primitive name or a mesh path; null for none.
template <> struct engine::FieldCodec<std::shared_ptr<graphics::Mesh>> {
    static const char* Expected() { return "a primitive name or a mesh path"; }
    static bool Read(const json& j, std::shared_ptr<graphics::Mesh>& v, LoadContext& ctx, const std::string& field);
    static json Write(const std::shared_ptr<graphics::Mesh>& v);
};
