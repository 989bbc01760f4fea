/*
 * Builds meshes as indexed triangles whose winding makes their fronts face outwards. Round shapes
 * are profiles turned about Y by Lathe: Sphere and Capsule are closed by their profile, while
 * Cylinder adds flat ends with Cap, and Cone is a Cylinder with no top. Faceted and Shaped make
 * changed copies and leave their input alone. Code that appends geometry directly calls Changed
 * once it is done.
 */
#include "content/art/primitives.h"

#include <glm/gtc/matrix_transform.hpp>

namespace art {

using pe::kPi;
using pe::PackColor;
using pe::Vec2;
using pe::Vertex;

namespace {

// Returns the index of the new vertex, so callers can name corners when they add triangles.
uint32_t Add(Mesh& m, Vec3 p, Vec3 n, uint32_t c, Vec2 uv) {
    m.vertices.push_back(Vertex{p, n, c, uv, 0});
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

// Front faces: (b - a) x (c - a) points out.
void Tri(Mesh& m, uint32_t a, uint32_t b, uint32_t c) { m.indices.insert(m.indices.end(), {a, b, c}); }

}  // namespace

// Each face has four vertices of its own, 24 in all, because corners shared between faces could
// not carry three flat normals.
Mesh Box(Vec3 size, Color color) {
    Mesh m;
    m.name = "box";
    const uint32_t c = PackColor(color);
    const Vec3 h = size * 0.5f;
    // Each face: its normal and two axes (u, v) with u x v = normal.
    struct Face {
        Vec3 n, u, v;
    };
    const Face faces[] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                          {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                          {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
    for (const Face& f : faces) {
        // The product is taken per component, so each axis picks up its own half-size: for size
        // (2, 4, 6) the +X face is centred at (1, 0, 0) with du = (0, 2, 0) and dv = (0, 0, 3).
        Vec3 centre = f.n * h;
        Vec3 du = f.u * h, dv = f.v * h;
        uint32_t a = Add(m, centre - du - dv, f.n, c, {0, 0});
        uint32_t b = Add(m, centre + du - dv, f.n, c, {1, 0});
        uint32_t d = Add(m, centre + du + dv, f.n, c, {1, 1});
        uint32_t e = Add(m, centre - du + dv, f.n, c, {0, 1});
        Tri(m, a, b, d);
        Tri(m, a, d, e);
    }
    m.Changed();
    return m;
}

namespace {

// A surface of revolution about Y from a profile of (radius, y) points, bottom to top, with normals from
// the profile's slope; the ends close where the radius is zero.
Mesh Lathe(const std::vector<Vec2>& profile, const std::vector<Vec2>& normals, Color color, int segments) {
    // Needs one normal per profile point and at least two points, since the texture coordinate
    // divides by rows - 1.
    Mesh m;
    const uint32_t c = PackColor(color);
    const int rows = static_cast<int>(profile.size());
    for (int r = 0; r < rows; ++r) {
        // The first column is repeated at the full turn so that u can reach 1 there instead of
        // running back to 0 across the last strip. 12 segments therefore give 13 vertices per row.
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            float ca = std::cos(a), sa = std::sin(a);
            Vec3 p(profile[r].x * ca, profile[r].y, profile[r].x * sa);
            Vec3 n(normals[r].x * ca, normals[r].y, normals[r].x * sa);
            Add(m, p, glm::normalize(n), c,
                {static_cast<float>(s) / static_cast<float>(segments),
                 static_cast<float>(r) / static_cast<float>(rows - 1)});
        }
    }
    const int stride = segments + 1;
    for (int r = 0; r + 1 < rows; ++r)
        for (int s = 0; s < segments; ++s) {
            auto i = static_cast<uint32_t>(r * stride + s);
            auto up = i + static_cast<uint32_t>(stride);
            // Angle grows from +X towards +Z; with Y up that winding faces outwards this way round.
            Tri(m, i, up, i + 1);
            Tri(m, i + 1, up, up + 1);
        }
    m.Changed();
    return m;
}

// Adds its own rim instead of reusing the side's, because its normals point straight up or down. A
// zero radius adds nothing, which is what lets Cone go through Cylinder. The caller must call
// Changed afterwards.
void Cap(Mesh& m, float y, float radius, bool up, Color color, int segments) {
    if (radius <= 0) return;
    const uint32_t c = PackColor(color);
    Vec3 n(0, up ? 1.0f : -1.0f, 0);
    uint32_t centre = Add(m, Vec3(0, y, 0), n, c, {0.5f, 0.5f});
    uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
        Add(m, Vec3(radius * std::cos(a), y, radius * std::sin(a)), n, c,
            {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int s = 0; s < segments; ++s) {
        auto i = first + static_cast<uint32_t>(s);
        // The angle runs from +X towards +Z, which is clockwise seen from above, so the upper cap
        // takes the rim points in reverse to face up.
        if (up) {
            Tri(m, centre, i + 1, i);
        } else {
            Tri(m, centre, i, i + 1);
        }
    }
}

}  // namespace

Mesh Sphere(float radius, Color color, int segments, int rings) {
    std::vector<Vec2> profile, normals;
    for (int r = 0; r <= rings; ++r) {
        float phi = -kPi / 2 + kPi * static_cast<float>(r) / static_cast<float>(rings);
        Vec2 n(std::cos(phi), std::sin(phi));
        profile.push_back(n * radius);
        normals.push_back(n);
    }
    Mesh m = Lathe(profile, normals, color, segments);
    m.name = "sphere";
    return m;
}

// `rings` counts for each half. Both halves include their equator row, and the strip Lathe puts
// between those two rows is the straight side.
Mesh Capsule(float radius, float height, Color color, int segments, int rings) {
    // Half the length of the straight part: radius 0.5 and height 2 give 0.5. A height below twice
    // the radius is clamped to zero, leaving a sphere.
    const float half = std::max(0.0f, height * 0.5f - radius);
    std::vector<Vec2> profile, normals;
    for (int r = 0; r <= rings; ++r) {
        float phi = -kPi / 2 + kPi / 2 * static_cast<float>(r) / static_cast<float>(rings);
        Vec2 n(std::cos(phi), std::sin(phi));
        profile.push_back(n * radius - Vec2(0, half));
        normals.push_back(n);
    }
    for (int r = 0; r <= rings; ++r) {
        float phi = kPi / 2 * static_cast<float>(r) / static_cast<float>(rings);
        Vec2 n(std::cos(phi), std::sin(phi));
        profile.push_back(n * radius + Vec2(0, half));
        normals.push_back(n);
    }
    Mesh m = Lathe(profile, normals, color, segments);
    m.name = "capsule";
    return m;
}

Mesh Cylinder(float bottomRadius, float topRadius, float height, Color color, int segments) {
    // For radii 2 and 1 and height 1 the slope runs along (-1, 1) and the normal along (1, 1), at
    // right angles to it.
    const float h = height * 0.5f;
    // The side's normal leans by the taper.
    Vec2 n = glm::normalize(Vec2(height, bottomRadius - topRadius));
    Mesh m = Lathe({Vec2(bottomRadius, -h), Vec2(topRadius, h)}, {n, n}, color, segments);
    Cap(m, -h, bottomRadius, false, color, segments);
    Cap(m, h, topRadius, true, color, segments);
    m.name = "cylinder";
    // The caps were added after Lathe had already called Changed.
    m.Changed();
    return m;
}

Mesh Cone(float radius, float height, Color color, int segments) {
    Mesh m = Cylinder(radius, 0, height, color, segments);
    m.name = "cone";
    return m;
}

// Takes the normal from the winding, so the input's triangles must already face outwards; colours
// and texture coordinates are kept. At a cone's tip two corners coincide, their cross product is
// zero, and the triangle is dropped before the division.
Mesh Faceted(const Mesh& smooth) {
    Mesh m;
    m.name = smooth.name;
    m.vertices.reserve(smooth.indices.size());
    for (std::size_t i = 0; i + 2 < smooth.indices.size(); i += 3) {
        Vertex a = smooth.vertices[smooth.indices[i]];
        Vertex b = smooth.vertices[smooth.indices[i + 1]];
        Vertex c = smooth.vertices[smooth.indices[i + 2]];
        Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        float len = glm::length(n);
        if (len < 1e-12f) continue;  // degenerate (a pole)
        n /= len;
        a.normal = b.normal = c.normal = n;
        auto base = static_cast<uint32_t>(m.vertices.size());
        m.vertices.insert(m.vertices.end(), {a, b, c});
        Tri(m, base, base + 1, base + 2);
    }
    m.Changed();
    return m;
}

Mesh Shaped(const Mesh& mesh, Vec3 scale, pe::Quat rotation, Vec3 offset) {
    Mesh out;
    out.name = mesh.name;
    // Read from right to left: scale, then rotate, then move. With scale 2, a quarter turn about Y
    // and offset (0, 1, 0), the point (1, 0, 0) goes to (2, 0, 0), (0, 0, -2) and finally (0, 1,
    // -2).
    pe::Mat4 t =
        glm::translate(pe::Mat4(1), offset) * glm::mat4_cast(rotation) * glm::scale(pe::Mat4(1), scale);
    out.Append(mesh, t);
    return out;
}

std::shared_ptr<Mesh> Share(Mesh mesh) {
    mesh.Changed();
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace art
