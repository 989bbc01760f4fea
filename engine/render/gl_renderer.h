#pragma once
// The OpenGL renderer (3.3 core; ES 3.0 where PE_GLES is defined). It draws on the context that is current
// when it is made; the window supplies the loader, the buffer swap and the drawable size.
#include <functional>
#include <memory>

#include "engine/render/renderer.h"

namespace pe {

struct GlHooks {
    void* (*getProcAddress)(const char* name) = nullptr;
    std::function<void()> present;                              // shows the finished frame (swap buffers)
    std::function<void(int& width, int& height)> drawableSize;  // pixels
    bool gles = false;                                          // compile shaders as GLSL ES 300
};

// The renderer on the current context, or nullptr (with a log line) when the context lacks a function or
// a shader does not build.
std::unique_ptr<Renderer> CreateGlRenderer(GlHooks hooks);

// Writes RGBA8 pixels (row 0 at the top) as a PNG; false with a log line when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace pe
