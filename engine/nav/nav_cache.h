#pragma once
// The navigation cache: one file per mesh, named by the hash of its inputs, holding its tiles. A file that
// is missing, damaged or written for other inputs is simply not used.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/nav/nav_tiles.h"

namespace pe::nav {

// "<dir>/<hash in hex>.nav"
std::string CacheFilePath(const std::string& directory, uint64_t hash);

// Nothing, with `error` empty, when there is no file; nothing with `error` set when it cannot be used.
std::optional<NavTileSet> ReadCacheFile(const std::string& path, uint64_t hash, std::string& error);

// Writes through a temporary file and a rename, so a reader never sees half a file. Creates the directory.
bool WriteCacheFile(const std::string& path, uint64_t hash, const NavTileSet& tiles, std::string& error);

// Removes the least recently written cache files of `directory` beyond the newest `keep`.
void PruneCacheDirectory(const std::string& directory, int keep);

}  // namespace pe::nav
