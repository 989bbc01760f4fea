/*
 * Applies a place's look to a scene: copies its sky colours into the render settings, recolours
 * meshes and lays a flat sheet of water. AddWater compares the water level with the terrain's
 * stored heights and builds a grid as wide as the terrain, so water shows wherever the ground dips
 * below the sheet.
 */
#include "content/art/place_scenery.h"

#include <algorithm>
#include <memory>

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace art {

void ApplySky(const PlaceLook& place, pe::RenderSettings& settings) {
    settings.fogColor = place.fogColor;
    settings.skyTop = place.skyTop;
    settings.skyHorizon = place.skyHorizon;
}

pe::Mesh Tinted(pe::Mesh mesh, const pe::Color& tint) {
    for (pe::Vertex& v : mesh.vertices) {
        // Clamped because a tint may exceed 1: the canyon's 1.35 turns a red of 0.8 into 1.08,
        // which is held at 1.
        const pe::Color c = glm::clamp(pe::UnpackColor(v.color) * tint, pe::Color(0), pe::Color(1));
        v.color = pe::PackColor(c);
    }
    mesh.Changed();
    return mesh;
}

pe::Object* AddWater(pe::Scene& scene, const PlaceLook& place, const Terrain& terrain, pe::Vec3 origin) {
    const auto& heights = terrain.heights().heights;
    // The empty test comes first because min_element would then return end(), which must not be
    // dereferenced.
    if (heights.empty() || *std::min_element(heights.begin(), heights.end()) >= place.waterLevel)
        return nullptr;
    // A grid rather than one quad, so the fog, worked out at the corners, fades the far water as it does
    // the ground.
    constexpr int kCells = 16;
    const float size = terrain.settings().sizeMetres, step = size / kCells;
    auto mesh = std::make_shared<pe::Mesh>();
    mesh->name = "water";
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x) {
            pe::Vertex v;
            v.position = pe::Vec3(static_cast<float>(x) * step, 0, static_cast<float>(z) * step);
            v.uv = pe::Vec2(static_cast<float>(x), static_cast<float>(z));
            mesh->vertices.push_back(v);
        }
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) {
            // A row holds 17 vertices, so the first cell uses 0, 1, 17 and 18.
            const auto i00 = static_cast<uint32_t>(z * (kCells + 1) + x), i10 = i00 + 1;
            const auto i01 = i00 + static_cast<uint32_t>(kCells + 1), i11 = i01 + 1;
            mesh->indices.insert(mesh->indices.end(), {i00, i11, i10, i00, i01, i11});
        }
    mesh->Changed();
    pe::Object& water = scene.Create("Water");
    // The grid runs from 0 to `size`, so `origin` is the terrain's corner, not its centre.
    water.SetPosition(origin + pe::Vec3(0, place.waterLevel, 0));
    auto& r = water.AddComponent<pe::MeshRenderer>();
    r.mesh = mesh;
    auto material = std::make_shared<pe::Material>();
    material->color = place.water;
    material->transparent = place.water.w < 1;
    r.material = material;
    r.isStatic = true;
    r.castsShadows = false;
    return &water;
}

}  // namespace art
