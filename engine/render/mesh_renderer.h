#pragma once
// Components that put meshes on the screen: MeshRenderer (a mesh moved by its object) and
// SkinnedMeshRenderer (one mesh whose vertices follow a hierarchy of nodes, as a character's parts do, so a
// whole body draws in one call however many parts it has).
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace pe {

class MeshRenderer : public Component {
  public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    // Promises never to move: the renderer merges it with its neighbours of the same material. Moving it
    // anyway is safe (it leaves its batch) but costs a rebuild.
    bool isStatic = false;
    // Throws the sun's shadow (the ground, which only receives, turns this off).
    bool castsShadows = true;

    // The mesh's box in world space (cached until the object or the mesh changes).
    const Aabb& worldBounds() const;

  private:
    mutable Aabb cachedBounds_;
    mutable uint64_t cachedPose_ = 0;
    mutable uint64_t cachedMesh_ = 0;
    mutable const Mesh* cachedMeshPtr_ = nullptr;
};

class SkinnedMeshRenderer : public Component {
  public:
    // Vertices in this object's space at bind time; Vertex::bone indexes `bones`.
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    std::vector<Ref<Object>> bones;
    bool castsShadows = true;
    // A coarse copy of `mesh` (same bones) drawn beyond the quality level's detail distance, and into the
    // shadow map; null: `mesh` everywhere.
    std::shared_ptr<Mesh> farMesh;

    // At most this many bones: what one uniform array holds on every GPU we target.
    static constexpr int kMaxBones = 48;

    // Takes the bones' current poses as the bind pose: from now on a vertex moves exactly as its bone moves
    // away from where it is now. Call once after building the model.
    void Bind();
    bool bound() const { return !bindInverse_.empty(); }

    // The matrix of each bone from bind-time object space to world space (a destroyed bone stays where
    // its parent object is).
    void BoneMatrices(std::vector<Mat4>& out) const;
    // The box around every bone's vertices, where the bones stand now.
    Aabb worldBounds() const;

  private:
    std::vector<Mat4> bindInverse_;  // object-space bind pose of each bone, inverted
    std::vector<Aabb> boneBounds_;   // each bone's vertices in the bone's own bind space
    std::vector<bool> boneUsed_;
};

}  // namespace pe
