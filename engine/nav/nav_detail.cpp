#include "engine/nav/nav_detail.h"

#include <algorithm>
#include <cmath>

namespace pe::nav {
namespace {

// Detail counts travel in bytes: at most 255 triangles and vertices a polygon.
constexpr int kMaxDetail = 255;

// The surface height (in cells) at a point of the layer: its own cell, else the nearest filled neighbour
// (polygon corners sit on cell corners, next to cells that may be empty), else `fallback`.
float SampleHeight(const LayerPolygons& in, float x, float z, float fallback) {
    const int cx = std::clamp(static_cast<int>(std::floor(x)), 0, in.width - 1);
    const int cz = std::clamp(static_cast<int>(std::floor(z)), 0, in.height - 1);
    for (int radius = 0; radius <= 2; ++radius) {
        int best = -1;
        for (int dz = -radius; dz <= radius; ++dz)
            for (int dx = -radius; dx <= radius; ++dx) {
                if (std::max(std::abs(dx), std::abs(dz)) != radius) continue;
                const int sx = cx + dx, sz = cz + dz;
                if (sx < 0 || sz < 0 || sx >= in.width || sz >= in.height) continue;
                const uint8_t h = in.heights[sz * in.width + sx];
                if (h != in.emptyHeight) best = std::max(best, static_cast<int>(h));
            }
        if (best >= 0) return static_cast<float>(best);
    }
    return fallback;
}

// The surface height at point (i, j) of a fan triangle cut n x n: corners keep the polygon's own heights.
float GridHeight(const LayerPolygons& in, const Vec3& a, const Vec3& b, const Vec3& c, int n, int i, int j) {
    if (i == 0 && j == 0) return a.y;
    if (i == n && j == 0) return b.y;
    if (i == 0 && j == n) return c.y;
    const Vec3 q = a + (b - a) * (static_cast<float>(i) / n) + (c - a) * (static_cast<float>(j) / n);
    return SampleHeight(in, q.x, q.z, q.y);
}

// How far (in cell heights) the surface strays from the small triangles of an n x n cut, probed on a
// grid finer than the finest cut allowed (`probes` steps along each fan edge), so that a probe cannot
// land on a lucky spot of a coarse cut.
float DetailError(const LayerPolygons& in, const Vec3* corner, int nv, int n, int probes) {
    float worst = 0;
    std::vector<float> grid(static_cast<std::size_t>((n + 1) * (n + 1)));
    for (int f = 0; f + 2 < nv; ++f) {
        const Vec3 a = corner[0], b = corner[f + 1], c = corner[f + 2];
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i + j <= n; ++i)
                grid[static_cast<std::size_t>(j * (n + 1) + i)] = GridHeight(in, a, b, c, n, i, j);
        auto h = [&](int i, int j) { return grid[static_cast<std::size_t>(j * (n + 1) + i)]; };
        for (int pj = 0; pj <= probes; ++pj)
            for (int pi = 0; pi + pj <= probes; ++pi) {
                const float u = static_cast<float>(pi) / probes, v = static_cast<float>(pj) / probes;
                // Which small triangle the probe is in, and where in it.
                const float su = u * n, sv = v * n;
                const int ci = std::min(static_cast<int>(su), n - 1),
                          cj = std::min(static_cast<int>(sv), n - 1 - std::min(static_cast<int>(su), n - 1));
                const float du = su - ci, dv = sv - cj;
                float flat;
                if (du + dv <= 1 || ci + cj >= n - 1)
                    flat = h(ci, cj) + (h(ci + 1, cj) - h(ci, cj)) * du + (h(ci, cj + 1) - h(ci, cj)) * dv;
                else
                    flat = h(ci + 1, cj + 1) + (h(ci, cj + 1) - h(ci + 1, cj + 1)) * (1 - du) +
                           (h(ci + 1, cj) - h(ci + 1, cj + 1)) * (1 - dv);
                const Vec3 q = a + (b - a) * u + (c - a) * v;
                worst = std::max(worst, std::abs(SampleHeight(in, q.x, q.z, q.y) - flat));
            }
    }
    return worst;
}

}  // namespace

void BuildPolyDetail(const LayerPolygons& in, float spacingCells, float maxErrorCells, PolyDetail& out) {
    out.meshes.clear();
    out.verts.clear();
    out.tris.clear();
    const int nvp = in.maxVertsPerPoly;
    for (int p = 0; p < in.polyCount; ++p) {
        const uint16_t* poly = &in.polys[p * nvp * 2];
        int nv = 0;
        while (nv < nvp && poly[nv] != in.nullIndex) ++nv;
        const auto vertBase = static_cast<uint32_t>(out.verts.size() / 3);
        const auto triBase = static_cast<uint32_t>(out.tris.size() / 4);
        Vec3 corner[16];
        float longest = 0;
        for (int i = 0; i < nv; ++i) {
            const uint16_t* v = &in.verts[poly[i] * 3];
            corner[i] = Vec3(v[0], v[1], v[2]);
            out.verts.insert(out.verts.end(),
                             {in.origin.x + v[0] * in.cellSize, in.origin.y + v[1] * in.cellHeight,
                              in.origin.z + v[2] * in.cellSize});
        }
        for (int i = 0; i < nv; ++i)
            longest = std::max(longest, glm::length(Vec2(corner[i].x - corner[(i + 1) % nv].x,
                                                         corner[i].z - corner[(i + 1) % nv].z)));
        // The polygon is a fan of nv - 2 triangles, each cut into n x n: as few as keep the surface within
        // the allowed error, as many as the spacing and the byte counts allow.
        const int fans = std::max(nv - 2, 0);
        int most = std::max(1, static_cast<int>(std::ceil(longest / std::max(spacingCells, 1.0f))));
        while (most > 1 && (fans * most * most > kMaxDetail ||
                            nv + fans * ((most + 1) * (most + 2) / 2 - 3) > kMaxDetail))
            --most;
        int n = 1;
        while (n < most && DetailError(in, corner, nv, n, 2 * most) > maxErrorCells) ++n;

        int vertCount = nv;
        std::vector<int> index;  // per point (i, j) of the current fan triangle
        for (int f = 0; f < fans; ++f) {
            const int ia = 0, ib = f + 1, ic = f + 2;
            const Vec3 a = corner[ia], b = corner[ib], c = corner[ic];
            index.assign(static_cast<std::size_t>((n + 1) * (n + 1)), -1);
            auto at = [&](int i, int j) -> int& { return index[static_cast<std::size_t>(j * (n + 1) + i)]; };
            for (int j = 0; j <= n; ++j)
                for (int i = 0; i + j <= n; ++i) {
                    if (i == 0 && j == 0) {
                        at(i, j) = ia;
                        continue;
                    }
                    if (i == n && j == 0) {
                        at(i, j) = ib;
                        continue;
                    }
                    if (i == 0 && j == n) {
                        at(i, j) = ic;
                        continue;
                    }
                    const Vec3 q =
                        a + (b - a) * (static_cast<float>(i) / n) + (c - a) * (static_cast<float>(j) / n);
                    const float h = SampleHeight(in, q.x, q.z, q.y);
                    out.verts.insert(out.verts.end(),
                                     {in.origin.x + q.x * in.cellSize, in.origin.y + h * in.cellHeight,
                                      in.origin.z + q.z * in.cellSize});
                    at(i, j) = vertCount++;
                }
            // An edge of a small triangle is on the polygon's border when it runs along a fan edge that is:
            // b-c always, a-b for the first fan, c-a for the last.
            const bool abBorder = f == 0, caBorder = f == fans - 1;
            auto border = [&](int i0, int j0, int i1, int j1) {
                return (j0 == 0 && j1 == 0 && abBorder) || (i0 + j0 == n && i1 + j1 == n) ||
                       (i0 == 0 && i1 == 0 && caBorder);
            };
            auto emit = [&](int i0, int j0, int i1, int j1, int i2, int j2) {
                uint8_t flags = 0;
                if (border(i0, j0, i1, j1)) flags |= 1 << 0;
                if (border(i1, j1, i2, j2)) flags |= 1 << 2;
                if (border(i2, j2, i0, j0)) flags |= 1 << 4;
                out.tris.insert(out.tris.end(),
                                {static_cast<uint8_t>(at(i0, j0)), static_cast<uint8_t>(at(i1, j1)),
                                 static_cast<uint8_t>(at(i2, j2)), flags});
            };
            for (int j = 0; j < n; ++j)
                for (int i = 0; i + j < n; ++i) {
                    emit(i, j, i + 1, j, i, j + 1);
                    if (i + j < n - 1) emit(i + 1, j, i + 1, j + 1, i, j + 1);
                }
        }
        out.meshes.insert(out.meshes.end(), {vertBase, static_cast<uint32_t>(vertCount), triBase,
                                             static_cast<uint32_t>(out.tris.size() / 4 - triBase)});
    }
}

}  // namespace pe::nav
