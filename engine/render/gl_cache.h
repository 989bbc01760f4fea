#pragma once
// GPU copies of meshes and textures, made on first use, refreshed when their version changes and freed
// once nothing holds the original any more. Private to the GL renderer.
#include <memory>
#include <unordered_map>

#include "engine/render/gl_api.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace pe::gl {

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    uint64_t version = 0;
    std::weak_ptr<Mesh> owner;
};

struct GpuTexture {
    GLuint id = 0;
    uint64_t version = 0;
    std::weak_ptr<Texture> owner;
};

// Sets up the attribute layout of pe::Vertex on the bound vertex buffer.
void BindVertexLayout(const Api& api);

class GpuCache {
  public:
    explicit GpuCache(const Api& api);
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    const GpuMesh& Get(const std::shared_ptr<Mesh>& mesh);
    // The texture's id; the white texture for null.
    GLuint Get(const std::shared_ptr<Texture>& texture);
    GLuint white() const { return white_; }
    // Frees the copies of meshes and textures that no longer exist.
    void Collect();

  private:
    void Upload(GpuTexture& t, const Texture& tex);
    const Api& api_;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const Texture*, GpuTexture> textures_;
    GLuint white_ = 0;
};

}  // namespace pe::gl
