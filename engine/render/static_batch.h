#pragma once
// Static batching: renderers that promise not to move are merged, per material, layer and ground cell,
// (and whether they cast shadows), into one world-space mesh each, so a forest draws in a handful of calls
// and still culls by cell.
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"

namespace pe {

struct StaticBatch {
    std::shared_ptr<Material> material;
    int layer = 0;
    bool castsShadows = true;
    std::shared_ptr<Mesh> mesh;  // world space
    Aabb bounds;
    struct Member {
        Ref<MeshRenderer> renderer;
        uint64_t pose = 0;
        const Mesh* mesh = nullptr;
        uint64_t meshVersion = 0;
        const Material* material = nullptr;
        int layer = 0;
        bool castsShadows = true;
    };
    std::vector<Member> members;
};

class StaticBatcher {
  public:
    float cellSizeMetres = 32;

    // Sorts this frame's visible renderers: static ones go into batches (built or rebuilt as needed) and
    // everything else is appended to `drawAlone`. A batched renderer that moved, changed its mesh or was
    // switched off dissolves its batch; one that moved is drawn alone from then on.
    void Update(const std::vector<MeshRenderer*>& renderers, std::vector<MeshRenderer*>& drawAlone);
    const std::vector<std::unique_ptr<StaticBatch>>& batches() const { return batches_; }
    void Clear();

  private:
    using Key = std::tuple<const Material*, int, bool, int, int>;
    bool StillValid(const StaticBatch& b) const;
    void Dissolve(std::size_t index);
    Key KeyOf(const MeshRenderer& r) const;

    std::vector<std::unique_ptr<StaticBatch>> batches_;
    std::unordered_map<const MeshRenderer*, StaticBatch*> batchOf_;
    std::unordered_set<const MeshRenderer*> moved_;
    std::vector<Ref<MeshRenderer>> movedRefs_;  // keeps `moved_` honest when a renderer dies
};

}  // namespace pe
