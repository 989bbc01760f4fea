/*
 * Reduces meshes in two ways: CoarseCopy clusters vertices by bone and grid cell and returns a new
 * mesh, while MergeEqualVertices joins bit-identical vertices in place. Both map each old vertex
 * to a new index through a lookup table, then rewrite the triangles through that mapping. Both
 * finish an altered mesh with Changed, so that its bounds and version match the new vertices.
 */
#include "engine/render/mesh_detail.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

namespace pe {

Mesh CoarseCopy(const Mesh& mesh, float cellMetres) {
    if (cellMetres <= 0) return mesh;
    using CellKey = std::tuple<uint32_t, int, int, int>;
    std::map<CellKey, uint32_t> cellOf;
    std::vector<Vec3> sums;
    std::vector<int> counts;
    std::vector<uint32_t> clusterOf(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& v = mesh.vertices[i];
        // Floor keeps cells the same size on both sides of zero: with 0.5 m cells, x = -0.2 falls
        // in cell -1 and x = 0.2 in cell 0, where a plain cast would put both in 0. With the bone
        // in the key, a cluster never spans two bones.
        const CellKey key{v.bone, static_cast<int>(std::floor(v.position.x / cellMetres)),
                          static_cast<int>(std::floor(v.position.y / cellMetres)),
                          static_cast<int>(std::floor(v.position.z / cellMetres))};
        auto [it, added] = cellOf.try_emplace(key, static_cast<uint32_t>(sums.size()));
        if (added) {
            sums.emplace_back(0);
            counts.push_back(0);
        }
        sums[it->second] += v.position;
        ++counts[it->second];
        clusterOf[i] = it->second;
    }

    // One shared vertex per cluster, smooth: an indexed body whose corners the driver shades once each.
    Mesh out;
    out.name = mesh.name + " (coarse)";
    out.vertices.resize(sums.size());
    std::vector<Vec4> colors(sums.size(), Vec4(0));
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& v = mesh.vertices[i];
        // Position comes out the same for each vertex of a cluster, but uv is simply that of the
        // last one. The normal starts at zero because the triangle loop below adds to it.
        Vertex& c = out.vertices[clusterOf[i]];
        c.position = sums[clusterOf[i]] / static_cast<float>(counts[clusterOf[i]]);
        c.uv = v.uv;
        c.bone = v.bone;
        c.normal = Vec3(0);
        colors[clusterOf[i]] += UnpackColor(v.color);
    }
    std::set<std::array<uint32_t, 3>> kept;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::array<uint32_t, 3> corner{mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        const std::array<uint32_t, 3> cluster{clusterOf[corner[0]], clusterOf[corner[1]],
                                              clusterOf[corner[2]]};
        // A triangle with two corners in one cluster has shrunk to a line or a point.
        if (cluster[0] == cluster[1] || cluster[1] == cluster[2] || cluster[0] == cluster[2]) continue;
        // One face per three clusters, whichever way round the original ones ran.
        std::array<uint32_t, 3> sorted = cluster;
        // Sorting makes the key independent of order: clusters (2, 0, 1) and (1, 0, 2) both become
        // (0, 1, 2), and the first triangle met decides the winding.
        std::sort(sorted.begin(), sorted.end());
        if (!kept.insert(sorted).second) continue;
        const Vec3 face = glm::cross(out.vertices[cluster[1]].position - out.vertices[cluster[0]].position,
                                     out.vertices[cluster[2]].position - out.vertices[cluster[0]].position);
        // Three distinct clusters can still lie on one line; the cross product is then about zero
        // and gives no usable normal.
        if (glm::dot(face, face) < 1e-18f) continue;
        // The winding stays as it was (it decides which side is culled); the light follows the old side.
        Vec3 originalNormal(0);
        for (uint32_t c : corner) originalNormal += mesh.vertices[c].normal;
        // Only the normal is flipped; the indices below are pushed in their original order.
        const Vec3 n = glm::dot(face, originalNormal) < 0 ? -face : face;
        for (uint32_t c : cluster) {
            out.vertices[c].normal += n;  // weighted by the face's area
            out.indices.push_back(c);
        }
    }
    // Only the corners of faces that are left, renumbered in order.
    std::vector<uint32_t> renumbered(out.vertices.size(), UINT32_MAX);
    std::vector<Vertex> keptVertices;
    for (uint32_t& i : out.indices) {
        // Here i is still a cluster number, which colors and counts are indexed by; it becomes the
        // new vertex number only at the end of the loop body.
        if (renumbered[i] == UINT32_MAX) {
            Vertex v = out.vertices[i];
            const float length = glm::length(v.normal);
            // Opposite faces sharing a corner can cancel to zero, which must not be divided by;
            // such a corner points up.
            v.normal = length > 1e-12f ? v.normal / length : Vec3(0, 1, 0);
            v.color = PackColor(colors[i] / static_cast<float>(counts[i]));
            renumbered[i] = static_cast<uint32_t>(keptVertices.size());
            keptVertices.push_back(v);
        }
        i = renumbered[i];
    }
    out.vertices = std::move(keptVertices);
    out.Changed();
    return out;
}

namespace {

// A vertex's bytes, compared whole: equal vertices are equal bit for bit (a -0 and a 0 stay apart, which
// costs only a missed merge).
struct VertexBits {
    std::array<uint32_t, 10> words;
    bool operator==(const VertexBits&) const = default;
};
// The fields take 3 + 3 + 1 + 2 + 1 = 10 words, so equal sizes also mean no padding bytes, whose
// stray values would make equal vertices differ. A new Vertex field stops the build here until
// words grows with it.
static_assert(sizeof(Vertex) == sizeof(VertexBits::words));

// The hash only picks a bucket; operator== decides equality, so a collision cannot merge different
// vertices.
struct HashBits {
    std::size_t operator()(const VertexBits& b) const {
        uint64_t h = 1469598103934665603ull;
        for (uint32_t w : b.words) h = (h ^ w) * 1099511628211ull;
        return static_cast<std::size_t>(h);
    }
};

}  // namespace

// The first of each set of equal vertices stays, in the original order. Two triangles of a quad
// stored as a b c a c d get remap 0 1 2 0 2 3, so four vertices are left and 2 is returned.
std::size_t MergeEqualVertices(Mesh& mesh) {
    std::unordered_map<VertexBits, uint32_t, HashBits> kept;
    kept.reserve(mesh.vertices.size());
    std::vector<uint32_t> remap(mesh.vertices.size());
    std::vector<Vertex> out;
    out.reserve(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        VertexBits bits;
        std::memcpy(bits.words.data(), &mesh.vertices[i], sizeof(Vertex));
        auto [it, added] = kept.try_emplace(bits, static_cast<uint32_t>(out.size()));
        if (added) out.push_back(mesh.vertices[i]);
        remap[i] = it->second;
    }
    const std::size_t merged = mesh.vertices.size() - out.size();
    // With nothing merged the mesh keeps its version, which avoids a needless upload.
    if (merged == 0) return 0;
    for (uint32_t& index : mesh.indices)
        if (index < remap.size()) index = remap[index];
    mesh.vertices = std::move(out);
    mesh.Changed();
    return merged;
}

}  // namespace pe
