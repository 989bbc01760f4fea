/*
 * Works out where meshes stand in the world: a cached box for a rigid mesh, and bone matrices plus
 * a combined box for a skinned one. Bind stores each bone's inverse bind pose and the box of its
 * vertices; BoneMatrices and worldBounds combine these with the bones' current poses, so Bind has
 * to run again if the bone list changes.
 */
#include "engine/render/mesh_renderer.h"

#include <limits>

namespace pe {

const Aabb& MeshRenderer::worldBounds() const {
    const uint64_t pose = object().poseVersion();
    const uint64_t meshVersion = mesh ? mesh->version() : 0;
    // The pointer is compared as well because versions count per mesh: two different new meshes
    // both start at version 1.
    if (pose != cachedPose_ || meshVersion != cachedMesh_ || mesh.get() != cachedMeshPtr_) {
        cachedBounds_ = mesh ? mesh->bounds().Transformed(object().LocalToWorld()) : Aabb{};
        cachedPose_ = pose;
        cachedMesh_ = meshVersion;
        cachedMeshPtr_ = mesh.get();
    }
    return cachedBounds_;
}

void SkinnedMeshRenderer::Bind() {
    const Mat4 worldToObject = object().WorldToLocal();
    bindInverse_.assign(bones.size(), Mat4(1));
    // Maps object space to the bone's own space at bind time. Missing bones keep the identity.
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (Object* b = bones[i].Get()) bindInverse_[i] = glm::inverse(worldToObject * b->LocalToWorld());

    const Vec3 big(std::numeric_limits<float>::max());
    // Inverted boxes let the first vertex set both corners; boneUsed_ tells which boxes ever
    // received one.
    boneBounds_.assign(bones.size(), Aabb{big, -big});
    boneUsed_.assign(bones.size(), false);
    if (!mesh) return;
    for (const Vertex& v : mesh->vertices) {
        if (v.bone >= bones.size()) continue;
        Vec3 p = Vec3(bindInverse_[v.bone] * Vec4(v.position, 1));
        Aabb& b = boneBounds_[v.bone];
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
        boneUsed_[v.bone] = true;
    }
}

void SkinnedMeshRenderer::BoneMatrices(std::vector<Mat4>& out) const {
    out.resize(bones.size());
    const Mat4& self = object().LocalToWorld();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Object* b = bones[i].Get();
        out[i] = b && i < bindInverse_.size() ? b->LocalToWorld() * bindInverse_[i] : self;
    }
}

Aabb SkinnedMeshRenderer::worldBounds() const {
    if (!bound()) return mesh ? mesh->bounds().Transformed(object().LocalToWorld()) : Aabb{};
    // Stays a point at the object's position when no living bone has vertices.
    Aabb out{object().position(), object().position()};
    bool first = true;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Object* b = bones[i].Get();
        if (!b || !boneUsed_[i]) continue;
        Aabb wb = boneBounds_[i].Transformed(b->LocalToWorld());
        if (first) {
            out = wb;
            first = false;
        } else {
            out.Encapsulate(wb);
        }
    }
    return out;
}

}  // namespace pe
