/*
 * Merges unmoving renderers into shared world-space meshes and keeps those meshes in step with
 * their sources. Each update drops the batches whose members no longer match the snapshot taken at
 * merging, and only then sorts the renderers into existing batches, new groups or the list drawn
 * one by one. A group shares its material, layer, shadow casting and ground cell. The set of moved
 * renderers lasts between updates, so one that has moved is not merged again until Clear.
 */
#include "engine/render/static_batch.h"

#include <algorithm>

namespace pe {

namespace {

// The pose and mesh version recorded here are what StillValid later compares to tell that the
// merged vertices are stale.
StaticBatch::Member Snapshot(MeshRenderer& r) {
    return StaticBatch::Member{
        Ref<MeshRenderer>(r), r.object().poseVersion(), r.mesh.get(),  r.mesh ? r.mesh->version() : 0,
        r.material.get(),     r.object().layer,         r.castsShadows};
}

}  // namespace

void StaticBatcher::Clear() {
    batches_.clear();
    batchOf_.clear();
    moved_.clear();
    movedRefs_.clear();
}

bool StaticBatcher::StillValid(const StaticBatch& b) const {
    for (const auto& m : b.members) {
        MeshRenderer* r = m.renderer.Get();
        if (!r || !r->isActiveAndEnabled() || r->object().poseVersion() != m.pose ||
            r->mesh.get() != m.mesh || (r->mesh && r->mesh->version() != m.meshVersion) ||
            r->material.get() != m.material || r->object().layer != m.layer ||
            r->castsShadows != m.castsShadows)
            return false;
    }
    return true;
}

// Only members whose pose changed are barred from later batches; one that changed its mesh or
// material can be merged again.
void StaticBatcher::Dissolve(std::size_t index) {
    StaticBatch& b = *batches_[index];
    for (const auto& m : b.members) {
        MeshRenderer* r = m.renderer.Get();
        if (r && r->object().poseVersion() != m.pose) {
            moved_.insert(r);
            movedRefs_.emplace_back(r);
        }
    }
    // Matches by batch rather than by member, since a dead member's reference no longer gives the
    // address it was stored under.
    for (auto it = batchOf_.begin(); it != batchOf_.end();)
        it = it->second == &b ? batchOf_.erase(it) : std::next(it);
    batches_.erase(batches_.begin() + static_cast<std::ptrdiff_t>(index));
}

// Rounding down keeps cells even across zero: with 32 m cells, x = 70 falls in cell 2 and x = -1
// in cell -1, where a plain cast would give 0. Height is ignored.
StaticBatcher::Key StaticBatcher::KeyOf(const MeshRenderer& r) const {
    Vec3 c = r.worldBounds().center();
    return Key{r.material.get(), r.object().layer, r.castsShadows,
               static_cast<int>(std::floor(c.x / cellSizeMetres)),
               static_cast<int>(std::floor(c.z / cellSizeMetres))};
}

void StaticBatcher::Update(const std::vector<MeshRenderer*>& renderers,
                           std::vector<MeshRenderer*>& drawAlone) {
    // Forget moved renderers that have died, so a new one at the same address is not mistaken for them.
    std::erase_if(movedRefs_, [&](const Ref<MeshRenderer>& r) { return !r; });
    if (movedRefs_.size() != moved_.size()) {
        moved_.clear();
        for (const auto& r : movedRefs_) moved_.insert(r.Get());
    }

    // Goes backwards because Dissolve erases the entry and shifts those after it. It must run
    // before batchOf_ is consulted, so that no dead renderer's address is left there.
    for (std::size_t i = batches_.size(); i-- > 0;)
        if (!StillValid(*batches_[i])) Dissolve(i);

    std::map<Key, std::vector<MeshRenderer*>> fresh;
    for (MeshRenderer* r : renderers) {
        if (!r->mesh || !r->material) continue;
        if (batchOf_.count(r)) continue;
        if (!r->isStatic || r->material->transparent || moved_.count(r)) {
            drawAlone.push_back(r);
            continue;
        }
        fresh[KeyOf(*r)].push_back(r);
    }
    if (fresh.empty()) return;

    // A cell that already has a batch is rebuilt with the newcomers, so objects added one by one still end
    // up in one batch per cell.
    for (auto& [key, list] : fresh) {
        for (std::size_t i = batches_.size(); i-- > 0;) {
            StaticBatch& b = *batches_[i];
            if (b.members.empty() || !b.members.front().renderer) continue;
            if (KeyOf(*b.members.front().renderer.Get()) != key) continue;
            // The living members are copied out first, as Dissolve destroys the batch that holds
            // them.
            for (const auto& m : b.members)
                if (MeshRenderer* r = m.renderer.Get()) list.push_back(r);
            Dissolve(i);
        }
        auto batch = std::make_unique<StaticBatch>();
        batch->material = list.front()->material;
        batch->layer = list.front()->object().layer;
        batch->castsShadows = list.front()->castsShadows;
        batch->mesh = std::make_shared<Mesh>();
        batch->mesh->name = "static batch";
        std::size_t vertices = 0, indices = 0;
        for (MeshRenderer* r : list) {
            vertices += r->mesh->vertices.size();
            indices += r->mesh->indices.size();
        }
        batch->mesh->vertices.reserve(vertices);
        batch->mesh->indices.reserve(indices);
        for (MeshRenderer* r : list) {
            batch->mesh->Append(*r->mesh, r->object().LocalToWorld());
            batch->members.push_back(Snapshot(*r));
            batchOf_[r] = batch.get();
        }
        batch->bounds = batch->mesh->bounds();
        batches_.push_back(std::move(batch));
    }
}

}  // namespace pe
