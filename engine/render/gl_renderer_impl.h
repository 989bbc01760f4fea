#pragma once
// The GL renderer's insides, shared by gl_renderer.cpp (the scene) and gl_overlay.cpp (particles and the
// interface).
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/render/font.h"
#include "engine/render/gl_api.h"
#include "engine/render/gl_cache.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/gl_shaders.h"
#include "engine/render/gl_targets.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/static_batch.h"
#include "engine/render/ui_draw.h"

namespace pe::gl {

// A growing vertex and index buffer refilled every frame (particles, the interface).
struct Stream {
    GLuint vao = 0, vbo = 0, ibo = 0;
};

struct SpriteVertex {
    Vec3 position;
    uint32_t color;
    Vec2 uv;
};

struct LitUniforms {
    GLint viewProjection, model, bones, color, toSun, sunColor, ambientSky, ambientGround, cameraPosition,
        fog, unlit, texture, textured, twoSided, shadowMatrix, shadowMap, shadowFilter, shadowNormalOffset;
};

struct DepthUniforms {
    GLint viewProjection, model, bones;
};

class GlRenderer final : public Renderer {
  public:
    GlRenderer(GlHooks hooks, std::unique_ptr<Api> api);
    ~GlRenderer() override;
    bool Init();

    void EndFrame(World& world) override;
    bool HasOutput() const override { return true; }
    bool SaveScreenshot(const std::string& path) override;

  private:
    struct View {
        const Camera* camera;
        Mat4 viewProjection;
        Vec3 position;
        Vec3 right, up;
        uint32_t mask;
    };
    struct Transparent {
        float distance;
        MeshRenderer* renderer;
    };
    struct Opaque {
        float distance;
        const Mesh* mesh;
        const std::shared_ptr<Mesh>* meshRef;
        const Material* material;
        const Object* object;  // null: already in world space (a static batch)
    };

    void DrawFrame(World& world);
    void Gather(World& world);
    // The sun's shadow map over the near range of the first camera that draws the world, when the
    // quality level has shadows; sets shadowsOn_ (gl_shadows.cpp).
    void DrawShadowMap(int width, int height);
    // The programs for lit surfaces, with or without this frame's shadows.
    const Program& LitProgram(bool skinned) const;
    const LitUniforms& LitLocationsOf(bool skinned) const;
    void DrawCamera(const Camera& camera, int width, int height);
    // The scene's fog, thickened so that it hides the quality level's draw distance.
    float FogDensity() const;
    void DrawSky(const View& v);
    void UseLit(bool skinned, const View& v);
    void ApplyMaterial(const Material& m, const LitUniforms& u);
    void DrawMesh(const std::shared_ptr<Mesh>& mesh);
    void DrawParticles(const View& v);
    void DrawInterface(World& world, int width, int height);
    void FillStream(Stream& s, const void* vertices, std::size_t vertexBytes, const uint32_t* indices,
                    std::size_t indexCount);

    GlHooks hooks_;
    std::unique_ptr<Api> api_;
    std::unique_ptr<GpuCache> cache_;
    Program lit_, skinnedProgram_, sky_, sprite_;
    LitUniforms litU_{}, skinnedU_{};
    Program litShadowed_, skinnedShadowed_, depth_, skinnedDepth_;
    LitUniforms litShadowedU_{}, skinnedShadowedU_{};
    DepthUniforms depthU_{}, skinnedDepthU_{};
    std::unique_ptr<SceneTarget> sceneTarget_;
    std::unique_ptr<ShadowMap> shadowMap_;
    // The sampler that overrides textures' own filtering at the low quality levels.
    GLuint nearestSampler_ = 0;
    bool shadowsOn_ = false;
    Mat4 shadowMatrix_{1};
    float shadowTexel_ = 0;        // a shadow-map texel's width as a share of the map
    float shadowTexelMetres_ = 0;  // and in the world
    Stream particleStream_, uiStream_;
    std::shared_ptr<Texture> spot_;
    std::shared_ptr<Font> font_;
    bool fontTried_ = false;
    std::shared_ptr<Font> bold_;
    bool boldTried_ = false;
    StaticBatcher batcher_;
    World* lastWorld_ = nullptr;
    // The scene whose first frame was last reported to the development log.
    const void* shownScene_ = nullptr;
    std::string shownSceneName_;
    // Fences of the frames still being drawn: the driver may run behind, but only this far (a software
    // rasteriser would otherwise queue frames, and their memory, without limit).
    static constexpr std::size_t kFramesInFlight = 2;
    std::vector<GLsync> inFlight_;
    int64_t frames_ = 0;

    // This frame's gathered scene.
    std::vector<MeshRenderer*> renderers_;
    std::vector<MeshRenderer*> alone_;
    std::vector<SkinnedMeshRenderer*> skinnedRenderers_;
    std::vector<ParticleSystem*> particles_;
    std::vector<Camera*> cameras_;
    Vec3 toSun_{0};
    Vec3 sunColor_{0};
    std::vector<Mat4> bones_;
    std::vector<Transparent> transparent_;
    std::vector<Opaque> opaque_;
    struct Body {
        float distance;
        SkinnedMeshRenderer* renderer;
    };
    std::vector<Body> bodies_;
    std::vector<SpriteVertex> spriteVertices_;
    std::vector<uint32_t> spriteIndices_;
    std::vector<UiItem> uiItems_;
    UiDrawList uiList_;
};

}  // namespace pe::gl
