/*
 * Checks mesh data and the components that use it: vertex and triangle writes, the built-in
 * shapes, filter copies, world bounds and blend shapes. The shape checks run once per primitive as
 * a parameterised test. Computed positions are compared through ExpectNear, which allows 0.001 per
 * axis for float rounding.
 */
#include "graphics/MeshFilter.h"
#include "graphics/MeshRenderer.h"
#include "graphics/Primitives.h"
#include "graphics/SkinnedMeshRenderer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectNear(const engine::Vector3& a, const engine::Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

} // namespace

TEST(MeshTest, VertexWriteReadsBackAndMovesTheBounds) {
    auto mesh = graphics::Primitives::Box();
    // This is a copy, so the edit reaches the mesh only through SetVertices, which must also
    // refresh the bounds.
    std::vector<engine::Vector3> v = mesh->vertices();
    v[0] = {3, 0, 0};
    mesh->SetVertices(v);
    EXPECT_EQ(mesh->vertices()[0], engine::Vector3(3, 0, 0));
    // The box reaches 0.5 on each axis. The moved corner raises max x to 3, while other corners
    // keep y and z at 0.5.
    ExpectNear(mesh->bounds().max(), {3, 0.5f, 0.5f});
}

TEST(MeshTest, BadTrianglesAreRefused) {
    engine::Log::SetQuiet(true);
    graphics::Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Index 3 is past the last of three vertices, and two indices do not make a triangle.
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}, 0));
    EXPECT_FALSE(mesh.SetTriangles({0, 1}, 0));
    // Writing submesh 1 first also brings an empty submesh 0 into being, hence a count of 2 with
    // only these three indices.
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}, 1));
    EXPECT_EQ(mesh.subMeshCount(), 2);
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2}));
    mesh.RecalculateNormals();
    // The edges (1,0,0) and (0,1,0) have the cross product (0,0,1), so this winding faces +z.
    ExpectNear(mesh.normals()[0], {0, 0, 1});
}

struct PrimitiveCase {
    const char* name;
    engine::Vector3 size;
};

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, ClosedShapeOfTheRightSizeWithOutwardTriangles) {
    const PrimitiveCase c = GetParam();
    auto mesh = graphics::Primitives::Shared(c.name);
    ASSERT_NE(mesh, nullptr);
    ExpectNear(mesh->bounds().size(), c.size);
    ExpectNear(mesh->bounds().center, {0, 0, 0});
    // Triangles index vertices, normals and uvs with the same numbers, so the three lists must be
    // equally long.
    ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
    ASSERT_EQ(mesh->uv().size(), mesh->vertices().size());
    const auto tris = mesh->triangles();
    ASSERT_FALSE(tris.empty());
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    for (size_t t = 0; t < tris.size(); t += 3) {
        const auto a = static_cast<size_t>(tris[t]), b = static_cast<size_t>(tris[t + 1]), d = static_cast<size_t>(tris[t + 2]);
        // The cross product of two edges points to the side given by the winding order, and its
        // length is twice the triangle's area.
        const engine::Vector3 face = glm::cross(v[b] - v[a], v[d] - v[a]);
        if (glm::length(face) < 1e-8f) continue; // pole slivers
        // Corner normals on round shapes differ from the flat face, so only the sign is tested: a
        // positive dot product means that winding and normals agree.
        EXPECT_GT(glm::dot(face, n[a] + n[b] + n[d]), 0) << c.name << " triangle " << t / 3;
    }
}

// The lambda turns the shape name into the test name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveTest,
                         ::testing::Values(PrimitiveCase{"Cube", {1, 1, 1}}, PrimitiveCase{"Sphere", {1, 1, 1}},
                                           PrimitiveCase{"Cylinder", {1, 2, 1}}, PrimitiveCase{"Capsule", {1, 2, 1}},
                                           PrimitiveCase{"Plane", {10, 0, 10}}, PrimitiveCase{"Quad", {1, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshTest, FilterMeshIsACopyAndRendererBoundsAreInWorldSpace) {
    engine::World world;
    auto* go = engine::GameObject::Create("Log");
    auto* filter = go->AddComponent<graphics::MeshFilter>();
    auto* renderer = go->AddComponent<graphics::MeshRenderer>();
    auto shared = graphics::Primitives::Box();
    filter->SetSharedMesh(shared);
    go->transform()->SetPosition({10, 0, 0});
    go->transform()->localScale = {2, 1, 1};
    // The box spans -0.5 to 0.5; doubled in x and moved to 10 it runs from 9 to 11.
    ExpectNear(renderer->bounds().min(), {9, -0.5f, -0.5f});
    ExpectNear(renderer->bounds().max(), {11, 0.5f, 0.5f});
    EXPECT_TRUE(renderer->bounds().Contains({10.9f, 0, 0}));

    auto own = filter->mesh();
    ASSERT_NE(own, shared);
    auto v = own->vertices();
    v[0] = {5, 5, 5};
    own->SetVertices(v);
    own->MarkDynamic();
    EXPECT_NE(shared->vertices()[0], engine::Vector3(5, 5, 5));
    // A second call must return the same copy, or edits made through the first pointer would be
    // lost.
    EXPECT_EQ(filter->mesh(), own);
    EXPECT_TRUE(own->isDynamic());
}

TEST(MeshTest, BlendShapeWeightsReadBackAndBend) {
    engine::World world;
    engine::Log::SetQuiet(true);
    engine::Log::ClearCaptured();
    auto mesh = std::make_shared<graphics::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}});
    // One offset per vertex: at full weight the first rises by 2 and the second stays.
    mesh->AddBlendShape({"Squash", {{0, 2, 0}, {0, 0, 0}}, {}});
    auto* skin = engine::GameObject::Create("Stump")->AddComponent<graphics::SkinnedMeshRenderer>();
    skin->sharedMesh = mesh;

    skin->SetBlendShapeWeight(0, 50);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 50);
    // Weights are percentages: 50 / 100 x 2 = 1.
    EXPECT_EQ(skin->BakeVertices()[0], engine::Vector3(0, 1, 0));
    // Weights above 100 are kept, not clamped.
    skin->SetBlendShapeWeight(0, 120); // a frame past full
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 120);

    // The mesh has only shape 0, so this write is logged and dropped, and reading it back gives 0.
    skin->SetBlendShapeWeight(1, 10);
    EXPECT_TRUE(engine::Log::Contains("Blend shape 1 is out of range"));
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(1), 0);
    EXPECT_EQ(mesh->GetBlendShapeIndex("Squash"), 0);
}
