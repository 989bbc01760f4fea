/*
 * Keeps GPU copies of meshes and textures, keyed by the address of the object they were made from.
 * Get makes the copy on first use and uploads again when the object's version differs from the one
 * stored. The entries hold only weak references, which tell a live object from a new one at the
 * same address and let Collect delete the copies of objects that are gone. The destructor deletes
 * the rest, so the context must still be current then.
 */
#include "engine/render/gl_cache.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/render/gl_shaders.h"

namespace pe::gl {

// Records the attribute layout in the bound vertex array, reading from the buffer bound to
// GL_ARRAY_BUFFER at the time of each call; both must be bound beforehand.
void BindVertexLayout(const Api& api) {
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    api.EnableVertexAttribArray(kPosition);
    api.VertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
    api.EnableVertexAttribArray(kNormal);
    api.VertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, normal)));
    api.EnableVertexAttribArray(kColor);
    // Normalised: a colour byte of 255 reaches the shader as 1.0.
    api.VertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, color)));
    api.EnableVertexAttribArray(kUv);
    api.VertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
    api.EnableVertexAttribArray(kBone);
    api.VertexAttribIPointer(kBone, 1, GL_UNSIGNED_INT, stride, at(offsetof(Vertex, bone)));
}

GpuCache::GpuCache(const Api& api) : api_(api) {
    api_.GenTextures(1, &white_);
    api_.BindTexture(GL_TEXTURE_2D, white_);
    const uint32_t px = 0xFFFFFFFFu;
    api_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &px);
    // Sampled like a default texture, so materials without one share their shader variant with those with
    // one.
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GpuCache::~GpuCache() {
    for (auto& [k, m] : meshes_) {
        api_.DeleteVertexArrays(1, &m.vao);
        api_.DeleteBuffers(1, &m.vbo);
        api_.DeleteBuffers(1, &m.ibo);
    }
    for (auto& [k, t] : textures_) api_.DeleteTextures(1, &t.id);
    api_.DeleteTextures(1, &white_);
}

// The mesh must not be null, unlike the texture in the other overload. A changed mesh keeps its
// buffer names and gets new contents, so its vertex array stays valid.
const GpuMesh& GpuCache::Get(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& g = meshes_[mesh.get()];
    // A new mesh at the address of a freed one must not reuse the old copy.
    if (g.vao && g.owner.lock() != mesh) g.version = 0;
    if (!g.vao) {
        api_.GenVertexArrays(1, &g.vao);
        api_.GenBuffers(1, &g.vbo);
        api_.GenBuffers(1, &g.ibo);
        api_.BindVertexArray(g.vao);
        api_.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
        BindVertexLayout(api_);
        // The index buffer binding is stored in the vertex array, so it is made while that is
        // bound. This is why the upload below binds only the vertex array and the vertex buffer.
        api_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        api_.BindVertexArray(0);
    }
    if (g.version != mesh->version()) {
        api_.BindVertexArray(g.vao);
        api_.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
        api_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(Vertex)),
                        mesh->vertices.data(), GL_STATIC_DRAW);
        api_.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                        static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)),
                        mesh->indices.data(), GL_STATIC_DRAW);
        api_.BindVertexArray(0);
        g.indexCount = static_cast<GLsizei>(mesh->indices.size());
        g.version = mesh->version();
        g.owner = mesh;
    }
    return g;
}

namespace {

// The next mip level of RGBA8 pixels: each texel the average of (up to) four, alpha-weighted so that
// transparent texels do not darken the edges of sprites.
std::vector<uint8_t> HalfSize(const std::vector<uint8_t>& src, int w, int h, int& nw, int& nh) {
    nw = std::max(1, w / 2);
    nh = std::max(1, h / 2);
    std::vector<uint8_t> out(static_cast<std::size_t>(nw) * nh * 4);
    for (int y = 0; y < nh; ++y)
        for (int x = 0; x < nw; ++x) {
            float rgb[3] = {0, 0, 0}, alpha = 0;
            int n = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    // The clamp matters when a side is already 1: the same texel is then read
                    // twice and the average still has four samples. An odd larger side loses its
                    // last row or column, as 5 halves to 2 and reads only 0 to 3.
                    const int sx = std::min(w - 1, x * 2 + dx), sy = std::min(h - 1, y * 2 + dy);
                    const uint8_t* p = &src[(static_cast<std::size_t>(sy) * w + sx) * 4];
                    const float a = p[3] / 255.0f;
                    for (int i = 0; i < 3; ++i) rgb[i] += p[i] * a;
                    alpha += a;
                    ++n;
                }
            uint8_t* d = &out[(static_cast<std::size_t>(y) * nw + x) * 4];
            // One opaque texel of 200 among three clear ones stays 200, with alpha 64. Four clear
            // texels would divide by zero, hence the test.
            for (int i = 0; i < 3; ++i) d[i] = static_cast<uint8_t>(alpha > 0 ? rgb[i] / alpha + 0.5f : 0);
            d[3] = static_cast<uint8_t>(alpha / static_cast<float>(n) * 255.0f + 0.5f);
        }
    return out;
}

}  // namespace

void GpuCache::Upload(GpuTexture& t, const Texture& tex) {
    api_.BindTexture(GL_TEXTURE_2D, t.id);
    api_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    api_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex.width(), tex.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                    tex.pixels().data());
    const bool linear = tex.filter == Texture::Filter::Linear;
    const GLint wrap = tex.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    GLint minFilter = linear ? GL_LINEAR : GL_NEAREST;
    if (tex.mipmaps) {
        // Made here rather than by glGenerateMipmap, which a software rasteriser runs as a slow first-time
        // blit per texture.
        int w = tex.width(), h = tex.height(), level = 0;
        std::vector<uint8_t> pixels = tex.pixels();
        // Goes down to 1 by 1, for example 8x2, 4x1, 2x1, 1x1. A mipmapping filter needs the whole
        // chain; with a level absent the texture is incomplete and does not sample properly.
        while (w > 1 || h > 1) {
            int nw = 0, nh = 0;
            pixels = HalfSize(pixels, w, h, nw, nh);
            w = nw;
            h = nh;
            api_.TexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                            pixels.data());
        }
        minFilter = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    }
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GLuint GpuCache::Get(const std::shared_ptr<Texture>& texture) {
    // Returns before the lookup, so null and empty textures never get an entry.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return white_;
    GpuTexture& t = textures_[texture.get()];
    // As for meshes, an entry whose owner has changed is uploaded again under the same texture
    // name. Zero stands for out of date, which holds as long as no live object reports version 0.
    if (t.id && t.owner.lock() != texture) t.version = 0;
    if (!t.id) api_.GenTextures(1, &t.id);
    if (t.version != texture->version()) {
        Upload(t, *texture);
        t.version = texture->version();
        t.owner = texture;
    }
    return t.id;
}

// Deletes the OpenGL objects before erasing the entry, which holds their only names here. Texture
// names and mesh references obtained earlier for objects since freed are invalid afterwards.
void GpuCache::Collect() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            api_.DeleteVertexArrays(1, &it->second.vao);
            api_.DeleteBuffers(1, &it->second.vbo);
            api_.DeleteBuffers(1, &it->second.ibo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            api_.DeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace pe::gl
