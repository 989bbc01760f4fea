/*
 * Builds small plant and rock models from a seed and picks spots on a terrain to put them. Each
 * model function starts its own random source from the seed and draws sizes, tints and offsets
 * from it in sequence, so an extra draw in the middle changes what follows. Pieces are posed by a
 * matrix and merged into a single mesh; grass writes its vertices directly. Scatter makes no
 * meshes: it tests random points against the terrain and hands the accepted ones to a callback.
 */
#include "content/art/vegetation.h"

#include "content/art/palette.h"
#include "content/art/primitives.h"

namespace art {

using pe::Color;
using pe::EulerDegrees;
using pe::Mat4;
using pe::Vec3;

namespace {

// A single draw scales red, green and blue together, so the colour gets lighter or darker without
// shifting hue until a channel clamps at 1. Alpha is kept.
Color Vary(Color c, ArtRandom& r, float amount) {
    float k = 1 + r.Range(-amount, amount);
    return Color(pe::Clamp01(c.x * k), pe::Clamp01(c.y * k), pe::Clamp01(c.z * k), c.w);
}

// Applied right to left: scale in the piece's own axes, then rotate, then move to p.
Mat4 At(Vec3 p, pe::Quat q = pe::kIdentityRotation, Vec3 s = Vec3(1)) {
    return glm::translate(Mat4(1), p) * glm::mat4_cast(q) * glm::scale(Mat4(1), s);
}

}  // namespace

pe::Mesh Tree(TreeKind kind, uint32_t seed, float height) {
    ArtRandom r(seed);
    pe::Mesh m;
    m.name = kind == TreeKind::Pine ? "pine" : "broadleaf";
    // Trunk and crown are proportions of this varied height, so a request for 9 gives a tree built
    // for 7.2 to 10.8.
    height *= r.Range(0.8f, 1.2f);
    const float trunkH = kind == TreeKind::Pine ? height * 0.35f : height * 0.45f;
    const float trunkR = height * 0.035f;
    m.Append(Faceted(Cylinder(trunkR * 1.3f, trunkR, trunkH, Vary(palette::kBark, r, 0.1f), 6)),
             At(Vec3(0, trunkH * 0.5f, 0)));
    if (kind == TreeKind::Pine) {
        const int tiers = 3;
        for (int i = 0; i < tiers; ++i) {
            float t = static_cast<float>(i) / tiers;
            // Each cone is one and a half times as tall as the spacing between tiers, so they
            // overlap and leave no bare trunk. At height 10 the foliage starts at 2.1, the tiers
            // are about 2.63 apart and each cone is 3.95 tall.
            float h = (height - trunkH * 0.6f) / tiers * 1.5f;
            float radius = height * (0.28f - 0.07f * static_cast<float>(i));
            float y = trunkH * 0.6f + (height - trunkH * 0.6f) * t + h * 0.5f;
            m.Append(Faceted(Cone(radius, h, Vary(palette::kPine, r, 0.12f), 7)),
                     At(Vec3(0, y, 0), EulerDegrees(0, r.Range(0, 360), 0)));
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            float radius = height * r.Range(0.16f, 0.24f);
            // Crown balls are flattened to 0.8 of their radius, so one centred 0.6 radius above
            // the trunk top dips 0.2 radius below it before the random lift.
            Vec3 p(r.Range(-0.15f, 0.15f) * height, trunkH + radius * 0.6f + r.Range(0, 0.25f) * height,
                   r.Range(-0.15f, 0.15f) * height);
            m.Append(Faceted(Sphere(radius, Vary(palette::kLeaf, r, 0.15f), 7, 5)),
                     At(p, EulerDegrees(0, r.Range(0, 360), 0), Vec3(1, 0.8f, 1)));
        }
    }
    m.Changed();
    return m;
}

pe::Mesh Rock(uint32_t seed, float size) {
    ArtRandom r(seed);
    pe::Mesh smooth = Sphere(size * 0.5f, Vary(palette::kRock, r, 0.12f), 7, 5);
    // Push each vertex in or out; vertices that share a place move together so the surface stays closed.
    for (pe::Vertex& v : smooth.vertices) {
        // Rounding to a thousandth of a unit absorbs tiny float differences between vertices at
        // the same place, which must get the same key to receive the same push.
        Vec3 key = glm::round(v.position * 1000.0f);
        ArtRandom local(
            seed ^ static_cast<uint32_t>(key.x * 73856093.0f + key.y * 19349663.0f + key.z * 83492791.0f));
        v.position *= local.Range(0.75f, 1.15f);
        if (v.position.y < 0) v.position.y *= 0.4f;  // sits flat, partly buried
    }
    smooth.Changed();
    // Facets are cut after the push, so they follow the displaced surface and not the original
    // ball.
    pe::Mesh m = Faceted(smooth);
    Mat4 squash = At(Vec3(0, size * 0.12f, 0), EulerDegrees(0, r.Range(0, 360), 0),
                     Vec3(r.Range(0.9f, 1.4f), r.Range(0.55f, 0.85f), r.Range(0.9f, 1.3f)));
    pe::Mesh out;
    out.name = "rock";
    out.Append(m, squash);
    return out;
}

pe::Mesh Bush(uint32_t seed, float size) {
    ArtRandom r(seed);
    pe::Mesh m;
    m.name = "bush";
    for (int i = 0; i < 3; ++i) {
        float radius = size * r.Range(0.35f, 0.5f);
        // Centred 0.7 radius up and flattened to 0.75, each ball reaches slightly below the
        // origin, so the bush does not hover.
        Vec3 p(r.Range(-0.3f, 0.3f) * size, radius * 0.7f, r.Range(-0.3f, 0.3f) * size);
        m.Append(Faceted(Sphere(radius, Vary(palette::kFern, r, 0.15f), 6, 4)),
                 At(p, pe::kIdentityRotation, Vec3(1, 0.75f, 1)));
    }
    m.Changed();
    return m;
}

pe::Mesh GrassClump(uint32_t seed, float size) {
    ArtRandom r(seed);
    pe::Mesh m;
    m.name = "grass";
    const int blades = 7;
    for (int i = 0; i < blades; ++i) {
        float angle = r.Range(0, 2 * pe::kPi);
        float lean = r.Range(0.1f, 0.35f);
        float h = size * r.Range(0.6f, 1.0f);
        float w = size * 0.07f;
        Vec3 base(r.Range(-0.2f, 0.2f) * size, 0, r.Range(-0.2f, 0.2f) * size);
        Vec3 side(std::cos(angle), 0, std::sin(angle));
        // Horizontal and at right angles to the blade's width, so the blade leans across its flat
        // face.
        Vec3 out(-side.z, 0, side.x);
        Vec3 tip = base + Vec3(0, h, 0) + out * (lean * h);
        Color root = Vary(palette::kGrassDark, r, 0.1f), top = Vary(palette::kGrassLight, r, 0.15f);
        // Normals lean up: a clump reads as lit turf from any side instead of dark blades against the light.
        Vec3 n = glm::normalize(glm::normalize(glm::cross(side, tip - base)) * 0.35f + Vec3(0, 1, 0));
        // Read before the three pushes: the clump shares one vertex list, so the third blade's
        // indices start at 6.
        auto base0 = static_cast<uint32_t>(m.vertices.size());
        m.vertices.push_back({base - side * w, n, pe::PackColor(root), {0, 0}, 0});
        m.vertices.push_back({base + side * w, n, pe::PackColor(root), {1, 0}, 0});
        m.vertices.push_back({tip, n, pe::PackColor(top), {0.5f, 1}, 0});
        m.indices.insert(m.indices.end(), {base0, base0 + 2, base0 + 1});
    }
    m.Changed();
    return m;
}

void Scatter(const Terrain& terrain, const ScatterSettings& s,
             const std::function<void(float, float, float, float, int)>& place) {
    ArtRandom r(s.seed);
    const float size = terrain.settings().sizeMetres;
    int placed = 0;
    // Eight tries per wanted spot bound the loop, so ground that is mostly too steep or cleared
    // yields fewer spots instead of hanging.
    for (int attempt = 0; attempt < s.count * 8 && placed < s.count; ++attempt) {
        float x = r.Range(s.margin, size - s.margin), z = r.Range(s.margin, size - s.margin);
        // Yaw and scale are drawn before the tests, so a rejected point uses as many draws as an
        // accepted one and changing the limits leaves the sequence of candidates alone.
        float yaw = r.Range(0, 360), scale = r.Range(0.8f, 1.25f);
        if (terrain.NormalAt(x, z).y < s.minSlopeNormalY) continue;
        // Both points are in terrain coordinates, which start at a corner: the middle of a 256 m
        // terrain is (128, 128).
        if (s.keepClearRadius > 0 && glm::length(pe::Vec2(x, z) - s.clearCentre) < s.keepClearRadius)
            continue;
        // The index counts accepted spots only, so it runs from 0 without gaps.
        place(x, z, yaw, scale, placed++);
    }
}

}  // namespace art
