// The only file that sees stb_image_write.
#include <stb/stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/gl_renderer.h"

namespace pe {

// Expects tightly packed RGBA rows, so a 2 x 2 picture needs 16 bytes; a longer buffer is accepted
// and its tail ignored.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        Log::Error(Fmt("screenshot: no picture to write to {}", path));
        return false;
    }
    // The last argument is the row stride in bytes; a zero result means failure.
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error(Fmt("screenshot: cannot write {} (is the folder there and writable?)", path));
        return false;
    }
    return true;
}

}  // namespace pe
