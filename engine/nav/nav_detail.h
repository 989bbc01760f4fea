#pragma once
// Height detail for the polygons made from a voxel layer. Polygons are cut for walkability, not for shape:
// one may span a whole hill, and without detail it would be flat between its corners, so agents would
// float above or sink into the terrain by metres. Each polygon is split into small triangles whose corners
// take their heights from the layer.
#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace pe::nav {

struct LayerPolygons {
    // Polygon corners in cells: x and z from the layer's corner, y in cell heights above it.
    const uint16_t* verts = nullptr;
    int vertCount = 0;
    // Per polygon, `maxVertsPerPoly` corner indices (unused ones are `nullIndex`), then as many more.
    const uint16_t* polys = nullptr;
    int polyCount = 0;
    int maxVertsPerPoly = 6;
    uint16_t nullIndex = 0xffff;
    // The layer's surface height in cells, row by row; `emptyHeight` where it has none.
    const uint8_t* heights = nullptr;
    int width = 0;
    int height = 0;
    uint8_t emptyHeight = 0xff;
    Vec3 origin{0};  // world position of cell (0, 0) at height 0
    float cellSize = 0;
    float cellHeight = 0;
};

// The detail triangles in the form the mesh data expects: per polygon {first vertex, vertex count,
// first triangle, triangle count}; vertices in world space, each polygon's own corners first; triangles as
// three indices into the polygon's vertices and a byte of flags marking the edges on the polygon's border.
struct PolyDetail {
    std::vector<uint32_t> meshes;
    std::vector<float> verts;
    std::vector<uint8_t> tris;
};

// Cuts each polygon only as finely as keeps the surface within `maxErrorCells` (cell heights) of its
// triangles, and never into edges shorter than `spacingCells`. Flat ground keeps its plain polygons, which
// also keeps height look-ups cheap: the crowd makes one per agent every step.
void BuildPolyDetail(const LayerPolygons& in, float spacingCells, float maxErrorCells, PolyDetail& out);

}  // namespace pe::nav
