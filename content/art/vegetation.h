#pragma once
// Trees, rocks, bushes and grass clumps, each a single mesh (origin at the foot) varied by a seed, and a
// scatter helper that plants them on a terrain.
#include <cstdint>
#include <functional>

#include "content/art/terrain.h"
#include "engine/render/mesh.h"

namespace art {

enum class TreeKind { Pine, Broadleaf };

pe::Mesh Tree(TreeKind kind, uint32_t seed, float heightMetres = 9);
pe::Mesh Rock(uint32_t seed, float sizeMetres = 1.5f);
pe::Mesh Bush(uint32_t seed, float sizeMetres = 1.2f);
pe::Mesh GrassClump(uint32_t seed, float sizeMetres = 0.6f);

// A small deterministic random source for art variation (independent of the game's random source).
struct ArtRandom {
    uint32_t state;
    explicit ArtRandom(uint32_t seed) : state(seed * 747796405u + 2891336453u) {}
    float Next() {  // 0..1
        state = state * 747796405u + 2891336453u;
        uint32_t w = ((state >> ((state >> 28) + 4)) ^ state) * 277803737u;
        return static_cast<float>((w >> 22) ^ w) / 4294967295.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

struct ScatterSettings {
    int count = 100;
    uint32_t seed = 1;
    float minSlopeNormalY = 0.85f;  // steeper ground is skipped
    float keepClearRadius = 0;      // nothing within this distance of `clearCentre`
    pe::Vec2 clearCentre{0};
    float margin = 4;  // metres from the terrain's edge
};

// Calls `place(x, z, yawDegrees, scale, index)` for up to `count` spots on the terrain (local coordinates)
// that pass the slope and clearing tests.
void Scatter(const Terrain& terrain, const ScatterSettings& settings,
             const std::function<void(float x, float z, float yawDegrees, float scale, int index)>& place);

}  // namespace art
