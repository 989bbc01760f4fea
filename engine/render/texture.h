#pragma once
// A texture made by code: RGBA8 pixels kept on the CPU. A renderer uploads it on first use and again
// whenever `version` changes, so a texture can be redrawn at run time. Textures that interface sprites
// name are registered as resources of this type under the sprite's texture name.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace pe {

class Texture {
  public:
    enum class Filter { Nearest, Linear };
    enum class Wrap { Clamp, Repeat };

    std::string name;
    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Clamp;
    // Off by default: interface sprites are drawn near their own size, and every distinct sampling mode
    // costs a software rasteriser a shader compile.
    bool mipmaps = false;

    Texture() = default;
    Texture(int width, int height, uint32_t fillRgba = 0xFFFFFFFFu) { Resize(width, height, fillRgba); }

    int width() const { return width_; }
    int height() const { return height_; }
    // Row-major RGBA8, row 0 at the top (as an image file stores it).
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Bumps the version: the next frame uploads the new pixels.
    std::vector<uint8_t>& EditPixels() {
        ++version_;
        return pixels_;
    }
    uint64_t version() const { return version_; }

    void Resize(int width, int height, uint32_t fillRgba = 0) {
        width_ = width;
        height_ = height;
        pixels_.assign(static_cast<std::size_t>(width) * height * 4, 0);
        for (std::size_t i = 0; i < pixels_.size(); i += 4) {
            pixels_[i + 0] = static_cast<uint8_t>(fillRgba >> 24);
            pixels_[i + 1] = static_cast<uint8_t>(fillRgba >> 16);
            pixels_[i + 2] = static_cast<uint8_t>(fillRgba >> 8);
            pixels_[i + 3] = static_cast<uint8_t>(fillRgba);
        }
        ++version_;
    }
    // Pixel (x, y) from the top left; out-of-range reads return transparent black.
    Color GetPixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0);
        const uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        return Color(p[0], p[1], p[2], p[3]) / 255.0f;
    }
    void SetPixel(int x, int y, const Color& c) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(Clamp01(c[i]) * 255.0f + 0.5f);
        ++version_;
    }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

}  // namespace pe
