#pragma once
// Scene triangles to tile layers, with Recast.
#include <string>
#include <vector>

namespace pe {
struct NavBuildSettings;
struct NavObstacleFootprint;
}  // namespace pe

namespace pe::nav {

struct TriangleSoup;
struct NavTileSet;

// Voxelises the triangles tile by tile, cuts out the baked obstacles, keeps `settings.agentRadiusM` clear
// of every edge and stores each tile's walkable layers in `out` (without polygons: the runtime makes
// those). False with `error` set when the settings are unusable or Recast fails.
bool BuildTileLayers(const TriangleSoup& soup, const std::vector<NavObstacleFootprint>& bakedObstacles,
                     const NavBuildSettings& settings, NavTileSet& out, std::string& error);

}  // namespace pe::nav
