#pragma once
// A random coat: on its first frame the animal's skinned body takes one of the designer's materials,
// chosen uniformly, and so does its ragdoll twin, so that the carcass wears the coat the animal wore.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Material;
class SkinnedMeshRenderer;
}  // namespace pe

class AnimalMaterial : public pe::Component {
  public:
    std::vector<std::shared_ptr<pe::Material>> newMat;
    pe::Ref<pe::SkinnedMeshRenderer> mesh;  // taken from this object on the first frame
    pe::Ref<pe::SkinnedMeshRenderer> twin;  // the dead body's renderer; optional

    void OnStart() override;
};
