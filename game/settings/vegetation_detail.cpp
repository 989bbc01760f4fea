#include "game/settings/vegetation_detail.h"

#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace {
// Where a plant stands in the order of thinning: a fixed scramble of its index, in [0, 1).
float Rank(std::size_t index) {
    uint32_t h = static_cast<uint32_t>(index) * 0x9e3779b1u;
    h ^= h >> 15;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    return static_cast<float>(h >> 8) / 16777216.0f;
}
}  // namespace

void VegetationDetail::OnStart() {
    for (pe::MeshRenderer* r : object().GetComponentsInChildren<pe::MeshRenderer>(true))
        if (r->object().tag == kDetailTag) plants_.emplace_back(r);
}

void VegetationDetail::OnLateUpdate() {
    // Headless runs have a renderer too (the null one), so the share is the same there.
    auto* renderer = world().Service<pe::Renderer>();
    const float density = renderer ? renderer->quality.vegetationDensity : 1.0f;
    if (density != density_) Apply(density);
}

void VegetationDetail::Apply(float density) {
    density_ = density;
    shown_ = 0;
    for (std::size_t i = 0; i < plants_.size(); ++i) {
        if (!plants_[i]) continue;
        const bool keep = Rank(i) < density;
        plants_[i]->SetEnabled(keep);
        shown_ += keep ? 1 : 0;
    }
}
