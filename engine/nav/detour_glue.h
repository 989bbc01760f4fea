#pragma once
// What the two backend files share of the library: the tile-layer codec and the polygon flags. Only
// recast_builder.cpp and detour_runtime.cpp include this header.
#include <DetourStatus.h>
#include <DetourTileCacheBuilder.h>

#include <cstring>

namespace pe::nav {

// Every polygon that walkers may use carries this flag; the query filters ask for it.
inline constexpr unsigned short kWalkFlag = 1;

// Tile layers are stored as they are. They are small (a few kilobytes a tile), and skipping compression
// keeps both the cache load and the rebuild of tiles under a new obstacle cheap.
struct StoredLayerCodec final : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

}  // namespace pe::nav
