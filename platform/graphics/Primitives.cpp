/*
 * Builds each mesh by gathering vertices and triangle indices in a Builder, which then hands them
 * to a new Mesh. Sphere, capsule and cylinder side come from Revolve, which turns a profile of
 * rings around y; the cylinder adds two flat caps. Box, plane and quad place their corners
 * directly. Shared keeps default-sized results for reuse.
 */
#include "Primitives.h"

#include <cmath>
#include <unordered_map>

namespace graphics {
namespace {

using engine::Vector2;
using engine::Vector3;

// Collects one mesh. v, n and uv run in parallel, one entry per vertex, so vertices should be
// added through Add, whose returned index is what the triangles in t refer to.
struct Builder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> t;
    int Add(const Vector3& p, const Vector3& normal, const Vector2& texcoord) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(texcoord);
        return static_cast<int>(v.size()) - 1;
    }
    // A quad a b c d counter-clockwise seen from its front.
    void Quad(int a, int b, int c, int d) { t.insert(t.end(), {a, b, c, a, c, d}); }
    // Moves the arrays out, so this must be the last use of the builder.
    std::shared_ptr<Mesh> Make(const std::string& name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = name;
        mesh->SetVertices(std::move(v));
        mesh->SetNormals(std::move(n));
        mesh->SetUVs(std::move(uv));
        mesh->SetTriangles(std::move(t));
        return mesh;
    }
};

// Rings of a surface of revolution around y: radius and height per ring, from bottom to top.
std::shared_ptr<Mesh> Revolve(const std::string& name, const std::vector<Vector2>& profile, const std::vector<Vector3>& normals, int segments) {
    Builder b;
    const int rings = static_cast<int>(profile.size());
    // Each ring has segments + 1 vertices. The last repeats the first one's position with u = 1
    // instead of 0; without it the final strip would squeeze the whole texture backwards.
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * engine::Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(a), sn = std::sin(a);
            const Vector3 p{profile[r].x * c, profile[r].y, profile[r].x * sn};
            const Vector3 nn{normals[r].x * c, normals[r].y, normals[r].x * sn};
            // Dividing by rings - 1 makes v run from 0 at the bottom to 1 at the top, so a profile
            // needs at least two rings.
            b.Add(p, nn, {static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(r) / static_cast<float>(rings - 1)});
        }
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // i is the lower ring and j the one above. With 24 segments, r = 1 and s = 0 give i0 =
            // 25, i1 = 26, j0 = 50 and j1 = 51.
            const int i0 = r * (segments + 1) + s, i1 = i0 + 1, j0 = i0 + segments + 1, j1 = j0 + 1;
            // Going up first and then to the next angle makes the triangles face outward; a
            // profile listed from top to bottom would turn them inside out.
            b.t.insert(b.t.end(), {i0, j0, i1, i1, j0, j1});
        }
    return b.Make(name);
}

// Appends a flat disc as a fan around a centre vertex. It adds its own rim vertices rather than
// reusing the side's, because their normals point along y and keep the edge sharp.
void Cap(Builder& b, float radius, float y, bool up, int segments) {
    const Vector3 normal{0, up ? 1.0f : -1.0f, 0};
    const int center = b.Add({0, y, 0}, normal, {0.5f, 0.5f});
    const int first = static_cast<int>(b.v.size());
    for (int s = 0; s < segments; ++s) {
        const float a = 2.0f * engine::Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
        b.Add({radius * std::cos(a), y, radius * std::sin(a)}, normal, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int s = 0; s < segments; ++s) {
        // The rim has no repeated vertex, so the last triangle wraps to the first: with 24
        // segments, s = 23 gives c = first + 0.
        const int a = first + s, c = first + (s + 1) % segments;
        // Seen from above, rising angles run clockwise, so the upward cap takes the rim pair in
        // reverse.
        if (up)
            b.t.insert(b.t.end(), {center, c, a});
        else
            b.t.insert(b.t.end(), {center, a, c});
    }
}

} // namespace

std::shared_ptr<Mesh> Primitives::Box(const Vector3& size) {
    Builder b;
    const Vector3 h = size * 0.5f;
    // Each face gets four vertices of its own, 24 in all, so that normals stay flat and no corner
    // is smoothed.
    const Vector3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& normal : axes) {
        // Two directions across the face, with right x up = normal.
        const Vector3 up = std::abs(normal.y) > 0.5f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
        // The up vector is chosen never parallel to the normal, since the cross product would then
        // be zero. For normal +z and up +y this gives +x.
        const Vector3 right = glm::cross(up, normal);
        // The product is per component: size (2, 4, 6) has h = (1, 2, 3), so the +y face is
        // centred at (0, 2, 0).
        const Vector3 c = normal * h;
        const Vector3 r = right * h, u = up * h;
        const int a = b.Add(c - r - u, normal, {0, 0});
        const int bb = b.Add(c + r - u, normal, {1, 0});
        const int cc = b.Add(c + r + u, normal, {1, 1});
        const int d = b.Add(c - r + u, normal, {0, 1});
        b.Quad(a, bb, cc, d);
    }
    return b.Make("Cube");
}

std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments, int rings) {
    std::vector<Vector2> profile;
    std::vector<Vector3> normals;
    for (int r = 0; r <= rings; ++r) {
        // Latitude from -90 to 90 degrees; with 16 rings, r = 8 is the equator. The first and last
        // rings shrink to the poles.
        const float phi = engine::Mathf::PI * (static_cast<float>(r) / static_cast<float>(rings) - 0.5f);
        profile.push_back({radius * std::cos(phi), radius * std::sin(phi)});
        normals.push_back({std::cos(phi), std::sin(phi), 0});
    }
    return Revolve("Sphere", profile, normals, segments);
}

std::shared_ptr<Mesh> Primitives::Cylinder(float radius, float height, int segments) {
    auto side = Revolve("Cylinder", {{radius, -height / 2}, {radius, height / 2}}, {{1, 0, 0}, {1, 0, 0}}, segments);
    // The finished side is copied back into a builder so that the caps can append to it with
    // indices that continue after it. With 24 segments that is 50 side vertices plus 25 per cap.
    Builder b;
    b.v = side->vertices();
    b.n = side->normals();
    b.uv = side->uv();
    b.t = side->triangles();
    Cap(b, radius, -height / 2, false, segments);
    Cap(b, radius, height / 2, true, segments);
    return b.Make("Cylinder");
}

std::shared_ptr<Mesh> Primitives::Capsule(float radius, float height, int segments, int rings) {
    // Half the length of the straight part: radius 0.5 and height 2 give 0.5. A height below twice
    // the radius clamps to 0 and yields a sphere of that radius.
    const float half = std::max(0.0f, height / 2 - radius);
    std::vector<Vector2> profile;
    std::vector<Vector3> normals;
    for (int r = 0; r <= rings; ++r) { // bottom hemisphere
        const float phi = engine::Mathf::PI * 0.5f * (static_cast<float>(r) / static_cast<float>(rings) - 1.0f);
        profile.push_back({radius * std::cos(phi), -half + radius * std::sin(phi)});
        normals.push_back({std::cos(phi), std::sin(phi), 0});
    }
    // Starts with a second equator ring at +half. Revolve joins it to the bottom hemisphere's last
    // ring, and that strip is the straight side.
    for (int r = 0; r <= rings; ++r) { // top hemisphere
        const float phi = engine::Mathf::PI * 0.5f * static_cast<float>(r) / static_cast<float>(rings);
        profile.push_back({radius * std::cos(phi), half + radius * std::sin(phi)});
        normals.push_back({std::cos(phi), std::sin(phi), 0});
    }
    return Revolve("Capsule", profile, normals, segments);
}

std::shared_ptr<Mesh> Primitives::Plane(float size, int divisions) {
    Builder b;
    // At least one square, which also avoids dividing by zero below.
    const int d = divisions < 1 ? 1 : divisions;
    for (int z = 0; z <= d; ++z)
        for (int x = 0; x <= d; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(d), w = static_cast<float>(z) / static_cast<float>(d);
            b.Add({(u - 0.5f) * size, 0, (w - 0.5f) * size}, {0, 1, 0}, {u, w});
        }
    for (int z = 0; z < d; ++z)
        for (int x = 0; x < d; ++x) {
            const int i = z * (d + 1) + x;
            // Stepping along z before x makes the squares face +y.
            b.Quad(i, i + d + 1, i + d + 2, i + 1);
        }
    return b.Make("Plane");
}

std::shared_ptr<Mesh> Primitives::Quad(float size) {
    Builder b;
    const float h = size / 2;
    const Vector3 n{0, 0, -1};
    // The corners go up the left side and then across, which is counter-clockwise when seen from
    // -z.
    b.Add({-h, -h, 0}, n, {0, 0});
    b.Add({-h, h, 0}, n, {0, 1});
    b.Add({h, h, 0}, n, {1, 1});
    b.Add({h, -h, 0}, n, {1, 0});
    b.Quad(0, 1, 2, 3);
    return b.Make("Quad");
}

std::shared_ptr<Mesh> Primitives::Shared(const std::string& primitiveName) {
    // Lives for the whole program and hands the same mesh to each caller of a name, so an edit to
    // it shows everywhere it is used.
    static std::unordered_map<std::string, std::shared_ptr<Mesh>> shared;
    if (auto it = shared.find(primitiveName); it != shared.end()) return it->second;
    std::shared_ptr<Mesh> mesh;
    if (primitiveName == "Cube" || primitiveName == "Box") mesh = Box();
    else if (primitiveName == "Sphere") mesh = Sphere();
    else if (primitiveName == "Cylinder") mesh = Cylinder();
    else if (primitiveName == "Capsule") mesh = Capsule();
    else if (primitiveName == "Plane") mesh = Plane();
    else if (primitiveName == "Quad") mesh = Quad();
    // An unknown name is not stored and gives nullptr each time.
    if (mesh) shared[primitiveName] = mesh;
    return mesh;
}

} // namespace graphics
