#pragma once
// The built navigation mesh as opaque tiles: what the cache file stores and the runtime is made from.
#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace pe::nav {

struct NavTile {
    int x = 0;
    int z = 0;
    int layer = 0;                   // tiles stack where walkable floors overlap
    std::vector<uint8_t> layerData;  // the voxel layer that run-time obstacles carve
    std::vector<uint8_t> meshData;   // the polygons made from it; empty until the runtime has built them
};

struct NavTileSet {
    Vec3 origin{0};  // corner of tile (0, 0)
    int tilesX = 0;
    int tilesZ = 0;
    std::vector<NavTile> tiles;
};

}  // namespace pe::nav
