#include "game/animals/animal_material.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"

void AnimalMaterial::OnStart() {
    mesh = object().GetComponent<pe::SkinnedMeshRenderer>();
    // No coats configured is a legal state: the body keeps the material it was built with.
    if (newMat.empty() || !mesh) return;
    const int i = world().random().Range(0, static_cast<int>(newMat.size()));
    const auto& coat = newMat[static_cast<std::size_t>(i)];
    mesh->material = coat;
    if (twin) twin->material = coat;
}
