/*
 * Draws a world's cameras into a window through OpenGL, one frame per EndFrame. A frame gathers
 * the enabled components, batches static meshes, draws the sun's shadow map, then draws the
 * cameras in depth order: opaque geometry, sky, transparent meshes, particles. The interface goes
 * on last, at window size. Results such as shadowsOn_, toSun_ and the gathered lists live in
 * members that later steps read, so the order inside DrawFrame matters. GL state also carries over
 * from step to step, which is why many of them set or restore it explicitly. Init must succeed
 * before the first frame.
 */
#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/frustum.h"
#include "engine/render/gl_renderer_impl.h"
#include "engine/render/view.h"

namespace pe {

// Checks the three hooks, loads the GL functions, then builds the renderer; a failure at any stage
// gives nullptr. hooks.gles is not checked, since false is a valid choice.
std::unique_ptr<Renderer> CreateGlRenderer(GlHooks hooks) {
    if (!hooks.getProcAddress || !hooks.present || !hooks.drawableSize) {
        Log::Error("renderer: the window gave no GL loader; drawing nothing");
        return nullptr;
    }
    auto api = std::make_unique<gl::Api>();
    if (const char* missing = gl::Load(*api, hooks.getProcAddress)) {
        Log::Error(Fmt("renderer: the GL context lacks {}; drawing nothing", missing));
        return nullptr;
    }
    auto r = std::make_unique<gl::GlRenderer>(std::move(hooks), std::move(api));
    // A failed Init still runs the destructor on a half-built renderer. That works because names
    // not yet generated are 0, which the glDelete calls for arrays and buffers ignore, and the
    // owning pointers are still null.
    if (!r->Init()) return nullptr;
    return r;
}

namespace gl {

namespace {

// The initialisers are positional, so their order must follow the field order of LitUniforms; a
// swap would compile and send values to the wrong uniform. The list serves several variants, so it
// also asks for names that some do not declare, such as uBones without SKINNED.
LitUniforms LitLocations(const Api& api, const Program& p) {
    auto u = [&](const char* n) { return p.Uniform(api, n); };
    return LitUniforms{u("uViewProjection"), u("uModel"),
                       u("uBones"),          u("uColor"),
                       u("uToSun"),          u("uSunColor"),
                       u("uAmbientSky"),     u("uAmbientGround"),
                       u("uCameraPosition"), u("uFog"),
                       u("uUnlit"),          u("uTexture"),
                       u("uTextured"),       u("uTwoSided"),
                       u("uShadowMatrix"),   u("uShadowMap"),
                       u("uShadowFilter"),   u("uShadowNormalOffset")};
}

// Positional as well: the order is that of DepthUniforms.
DepthUniforms DepthLocations(const Api& api, const Program& p) {
    return DepthUniforms{p.Uniform(api, "uViewProjection"), p.Uniform(api, "uModel"),
                         p.Uniform(api, "uBones")};
}

// Distance from a point to the nearest point of a box (0 inside it).
float DistanceTo(const Aabb& box, const Vec3& p) {
    // On each axis at most one of the two differences is positive, and clamping at 0 drops the
    // axes where the point lies within the box. For a box from 0 to 2 on each axis and p = (5, 1,
    // -1) the vector is (3, 0, 1), so the distance is about 3.16.
    return glm::length(glm::max(glm::max(box.min - p, p - box.max), Vec3(0)));
}

void SetVec3(const Api& api, GLint loc, const Vec3& v) { api.Uniform3f(loc, v.x, v.y, v.z); }
void SetMat4(const Api& api, GLint loc, const Mat4& m) { api.UniformMatrix4fv(loc, 1, GL_FALSE, &m[0][0]); }

// A soft round spot: the default particle.
std::shared_ptr<Texture> MakeSpot() {
    constexpr int n = 32;
    auto t = std::make_shared<Texture>(n, n, 0xFFFFFF00u);
    t->name = "particle spot";
    auto& px = t->EditPixels();
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Texel centres map into -1..1: x = 0 gives -0.96875 and x = 31 gives 0.96875, so the
            // spot is symmetric.
            float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1,
                  dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            // Opacity falls with distance from the centre and is squared for a softer edge. The
            // texel at (16, 16) is 0.044 from the centre and stores 232; the corners lie beyond
            // radius 1 and clamp to 0.
            float a = Clamp01(1 - std::sqrt(dx * dx + dy * dy));
            px[(static_cast<std::size_t>(y) * n + x) * 4 + 3] = static_cast<uint8_t>(a * a * 255);
        }
    return t;
}

}  // namespace

GlRenderer::GlRenderer(GlHooks hooks, std::unique_ptr<Api> api)
    : hooks_(std::move(hooks)), api_(std::move(api)) {}

// Deletes through api_, so the GL context must still be current. The three owned helpers were
// built on *api_ and are released here by hand, while it still exists.
GlRenderer::~GlRenderer() {
    for (GLsync f : inFlight_) api_->DeleteSync(f);
    for (Stream* s : {&particleStream_, &uiStream_}) {
        api_->DeleteVertexArrays(1, &s->vao);
        api_->DeleteBuffers(1, &s->vbo);
        api_->DeleteBuffers(1, &s->ibo);
    }
    for (Program* p : {&lit_, &skinnedProgram_, &sky_, &sprite_, &litShadowed_, &skinnedShadowed_, &depth_,
                       &skinnedDepth_})
        if (p->id) api_->DeleteProgram(p->id);
    if (nearestSampler_) api_->DeleteSamplers(1, &nearestSampler_);
    sceneTarget_.reset();
    shadowMap_.reset();
    cache_.reset();
}

// Builds the programs and GL objects that the frames rely on; call it once, with the context
// current, before EndFrame. The four plain programs are required, while the four shadow programs
// are optional as a group.
bool GlRenderer::Init() {
    const Api& gl = *api_;
    lit_ = Build(gl, hooks_.gles, "", kLitVertex, kLitFragment, "lit");
    skinnedProgram_ = Build(gl, hooks_.gles, "#define SKINNED\n", kLitVertex, kLitFragment, "skinned");
    sky_ = Build(gl, hooks_.gles, "", kSkyVertex, kSkyFragment, "sky");
    sprite_ = Build(gl, hooks_.gles, "", kSpriteVertex, kSpriteFragment, "sprite");
    litShadowed_ = Build(gl, hooks_.gles, "#define SHADOWS\n", kLitVertex, kLitFragment, "shadowed lit");
    skinnedShadowed_ = Build(gl, hooks_.gles, "#define SKINNED\n#define SHADOWS\n", kLitVertex, kLitFragment,
                             "shadowed skinned");
    depth_ = Build(gl, hooks_.gles, "#define DEPTH_ONLY\n", kLitVertex, kDepthFragment, "shadow depth");
    skinnedDepth_ = Build(gl, hooks_.gles, "#define SKINNED\n#define DEPTH_ONLY\n", kLitVertex,
                          kDepthFragment, "skinned shadow depth");
    if (!lit_.id || !skinnedProgram_.id || !sky_.id || !sprite_.id) return false;
    litU_ = LitLocations(gl, lit_);
    skinnedU_ = LitLocations(gl, skinnedProgram_);
    // All four or none: LitProgram switches skinned and unskinned surfaces together on shadowsOn_.
    // When one is missing, shadowMap_ stays null.
    if (litShadowed_.id && skinnedShadowed_.id && depth_.id && skinnedDepth_.id) {
        litShadowedU_ = LitLocations(gl, litShadowed_);
        skinnedShadowedU_ = LitLocations(gl, skinnedShadowed_);
        depthU_ = DepthLocations(gl, depth_);
        skinnedDepthU_ = DepthLocations(gl, skinnedDepth_);
        shadowMap_ = std::make_unique<ShadowMap>(gl);
    } else {
        Log::Error("renderer: the shadow shaders did not build; drawing without shadows");
    }
    sceneTarget_ = std::make_unique<SceneTarget>(gl);
    gl.GenSamplers(1, &nearestSampler_);
    gl.SamplerParameteri(nearestSampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.SamplerParameteri(nearestSampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    cache_ = std::make_unique<GpuCache>(gl);
    for (Stream* s : {&particleStream_, &uiStream_}) {
        gl.GenVertexArrays(1, &s->vao);
        gl.GenBuffers(1, &s->vbo);
        gl.GenBuffers(1, &s->ibo);
        gl.BindVertexArray(s->vao);
        // Each attribute pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment
        // in the vertex array, so vbo must be bound first.
        gl.BindBuffer(GL_ARRAY_BUFFER, s->vbo);
        const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
        gl.EnableVertexAttribArray(kPosition);
        gl.VertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        gl.EnableVertexAttribArray(kColor);
        // Four normalised bytes: 255 reaches the shader as 1.0.
        gl.VertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                               reinterpret_cast<const void*>(offsetof(SpriteVertex, color)));
        gl.EnableVertexAttribArray(kUv);
        gl.VertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(offsetof(SpriteVertex, uv)));
        // The index buffer binding belongs to the bound vertex array, so this must come before the
        // array is unbound.
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, s->ibo);
        gl.BindVertexArray(0);
    }
    spot_ = MakeSpot();
    Log::Info(Fmt("renderer: {} on {}", reinterpret_cast<const char*>(gl.GetString(GL_VERSION)),
                  reinterpret_cast<const char*>(gl.GetString(GL_RENDERER))));
    return true;
}

// Draws, presents and fences one frame. The world is kept as a plain pointer for SaveScreenshot,
// so it must still be alive when a screenshot is taken.
void GlRenderer::EndFrame(World& world) {
    lastWorld_ = &world;
    if (inFlight_.size() >= kFramesInFlight) {
        // With two frames allowed, the third waits here for the first. The flush bit makes sure
        // the fence is submitted, without which the wait could run out its full second (the
        // timeout is in nanoseconds). The fence is dropped whether it signalled or not.
        api_->ClientWaitSync(inFlight_.front(), GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull);
        api_->DeleteSync(inFlight_.front());
        inFlight_.erase(inFlight_.begin());
    }
    DrawFrame(world);
    hooks_.present();
    inFlight_.push_back(api_->FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    // A scene's first frame on the screen: start-up and scene-change timing read this line.
    if (Log::Development()) {
        const Scene& scene = world.activeScene();
        // The name is compared too, because a new scene can be allocated at the old one's address.
        // shownScene_ is compared but not dereferenced.
        if (&scene != shownScene_ || scene.name() != shownSceneName_) {
            shownScene_ = &scene;
            shownSceneName_ = scene.name();
            Log::DevInfo(Fmt("renderer: first frame of scene \"{}\"", shownSceneName_));
        }
    }
}

// Collects what this frame draws into member lists of plain pointers, which hold good only while
// those components live. alone_ is just emptied here; the batcher's Update receives it next.
void GlRenderer::Gather(World& world) {
    renderers_.clear();
    alone_.clear();
    skinnedRenderers_.clear();
    particles_.clear();
    cameras_.clear();
    for (MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>())
        if (r->enabled() && r->mesh && r->material) renderers_.push_back(r);
    for (SkinnedMeshRenderer* r : world.FindObjectsOfType<SkinnedMeshRenderer>())
        if (r->enabled() && r->mesh && r->material) skinnedRenderers_.push_back(r);
    for (ParticleSystem* p : world.FindObjectsOfType<ParticleSystem>())
        if (p->enabled() && !p->particles().empty()) particles_.push_back(p);
    for (Camera* c : world.FindObjectsOfType<Camera>())
        if (c->enabled()) cameras_.push_back(c);
    // Cameras with a higher depth draw later and so end up on top; a stable sort keeps equal
    // depths in the order they were found, so they do not swap places between frames.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });

    toSun_ = glm::normalize(Vec3(0.35f, 0.8f, -0.45f));
    sunColor_ = Vec3(1.0f, 0.96f, 0.88f);
    for (Light* l : world.FindObjectsOfType<Light>()) {
        if (!l->enabled()) continue;
        // The first enabled light becomes the sun and later ones are ignored; the values above
        // stay when there is none. A light shines along its forward axis, so the direction to the
        // sun is the reverse.
        toSun_ = -l->object().forward();
        sunColor_ = Vec3(l->color) * l->intensity;
        break;
    }
}

// Draws the whole frame without presenting it, so that EndFrame and SaveScreenshot can share it.
void GlRenderer::DrawFrame(World& world) {
    const Api& gl = *api_;
    int width = 0, height = 0;
    hooks_.drawableSize(width, height);
    // Reset before the size check, so a window with no area reports zeros rather than the previous
    // frame's numbers.
    stats_ = RenderStats{};
    if (width <= 0 || height <= 0) return;

    Gather(world);
    batcher_.Update(renderers_, alone_);
    stats_.staticBatches = static_cast<int>(batcher_.batches().size());

    gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // This decides shadowsOn_, which picks the lit programs, so it must run before a camera is
    // drawn. The scene's framebuffer is bound only afterwards.
    DrawShadowMap(width, height);

    // The scene at the quality level's share of the window's pixels, offscreen, then scaled up.
    const float scale = std::clamp(quality.resolutionScale, 0.25f, 1.0f);
    int sceneWidth = width, sceneHeight = height;
    bool offscreen = false;
    if (scale < 0.999f) {
        // At scale 0.5 a 1280 x 720 window is drawn at 640 x 360. The floor of 1 keeps a tiny
        // window from rounding to zero.
        sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
        sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
        offscreen = sceneTarget_->Bind(sceneWidth, sceneHeight);
        if (!offscreen) sceneWidth = width, sceneHeight = height;
    }
    if (!offscreen) gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    stats_.sceneWidth = sceneWidth;
    stats_.sceneHeight = sceneHeight;

    // glClear obeys the scissor box and the depth mask, so both are reset before anything is
    // cleared.
    gl.Disable(GL_SCISSOR_TEST);
    gl.Viewport(0, 0, sceneWidth, sceneHeight);
    gl.DepthMask(GL_TRUE);
    if (cameras_.empty()) {
        // Nothing looks at the world: show the fog colour rather than last frame's leftovers.
        const Color& c = settings.fogColor;
        gl.ClearColor(c.x, c.y, c.z, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // A sampler bound to a unit overrides the filtering of whatever texture is bound there. It is
    // unbound after the cameras, so it does not reach the interface.
    if (!quality.smoothTextures) gl.BindSampler(0, nearestSampler_);
    for (Camera* c : cameras_) DrawCamera(*c, sceneWidth, sceneHeight);
    gl.BindSampler(0, 0);
    // DrawCamera leaves the scissor test on, and it would clip the blit to the last camera's
    // rectangle.
    gl.Disable(GL_SCISSOR_TEST);
    if (offscreen) sceneTarget_->BlitToWindow(width, height);
    // Drawn after the upscale and at window size, so text stays sharp at a low resolutionScale.
    if (drawInterface) DrawInterface(world, width, height);
    if (++frames_ % 120 == 0) cache_->Collect();
}

// Must choose by the same conditions as LitLocationsOf: locations belong to one program, and
// mixing the pair would write to the wrong uniforms.
const Program& GlRenderer::LitProgram(bool skinned) const {
    if (shadowsOn_) return skinned ? skinnedShadowed_ : litShadowed_;
    return skinned ? skinnedProgram_ : lit_;
}

const LitUniforms& GlRenderer::LitLocationsOf(bool skinned) const {
    if (shadowsOn_) return skinned ? skinnedShadowedU_ : litShadowedU_;
    return skinned ? skinnedU_ : litU_;
}

// Makes a lit program current and uploads what stays the same for a whole camera; the model matrix
// and material follow per draw. Unit 0 is left active because ApplyMaterial binds its texture to
// the active unit.
void GlRenderer::UseLit(bool skinned, const View& v) {
    const Api& gl = *api_;
    const LitUniforms& u = LitLocationsOf(skinned);
    gl.UseProgram(LitProgram(skinned).id);
    if (shadowsOn_) {
        SetMat4(gl, u.shadowMatrix, shadowMatrix_);
        // One and a half shadow texels along the normal, so the offset grows as the map gets
        // coarser: texels of 0.04 m give 0.06 m.
        gl.Uniform1f(u.shadowNormalOffset, shadowTexelMetres_ * 1.5f);
        gl.Uniform2f(u.shadowFilter, shadowTexel_, quality.softShadows ? 1.0f : 0.0f);
        // The shadow map sits on unit 1 and the material texture on unit 0, because GL rejects a
        // draw whose samplers of different types share a unit.
        gl.Uniform1i(u.shadowMap, 1);
        gl.ActiveTexture(GL_TEXTURE1);
        gl.BindTexture(GL_TEXTURE_2D, shadowMap_->texture());
    }
    SetMat4(gl, u.viewProjection, v.viewProjection);
    SetVec3(gl, u.toSun, toSun_);
    SetVec3(gl, u.sunColor, sunColor_);
    SetVec3(gl, u.ambientSky, Vec3(settings.ambientSky));
    SetVec3(gl, u.ambientGround, Vec3(settings.ambientGround));
    SetVec3(gl, u.cameraPosition, v.position);
    gl.Uniform1i(u.texture, 0);
    gl.ActiveTexture(GL_TEXTURE0);
}

// The program that u belongs to must be current, as glUniform calls act on the current program.
void GlRenderer::ApplyMaterial(const Material& m, const LitUniforms& u) {
    const Api& gl = *api_;
    Color c = m.color * m.tint;
    gl.Uniform4f(u.color, c.x, c.y, c.z, c.w);
    gl.Uniform1f(u.unlit, m.unlit ? 1.0f : 0.0f);
    gl.Uniform1f(u.twoSided, m.doubleSided ? 1.0f : 0.0f);
    const Color& f = settings.fogColor;
    // A density of 0 makes the shader's visibility exp(0) = 1, which turns the fog off without
    // another uniform.
    gl.Uniform4f(u.fog, f.x, f.y, f.z, settings.fog ? FogDensity() * m.fogFactor : 0.0f);
    // Most of the world is coloured by its vertices: those pixels skip the texture lookup.
    const bool textured = m.texture && m.texture->width() > 0 && m.texture->height() > 0;
    gl.Uniform1f(u.textured, textured ? 1.0f : 0.0f);
    gl.BindTexture(GL_TEXTURE_2D, cache_->Get(m.texture));
    // Set both ways, since the previous material may have left culling in either state.
    if (m.doubleSided) {
        gl.Disable(GL_CULL_FACE);
    } else {
        gl.Enable(GL_CULL_FACE);
    }
}

void GlRenderer::DrawMesh(const std::shared_ptr<Mesh>& mesh) {
    const GpuMesh& g = cache_->Get(mesh);
    // An empty mesh returns before the counters, so stats_ reflects real draws.
    if (g.indexCount == 0) return;
    api_->BindVertexArray(g.vao);
    api_->DrawElements(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    stats_.triangles += g.indexCount / 3;
}

// Runs after the opaque geometry. The triangle lies at depth 1, the farthest value, so GL_LEQUAL
// is needed for it to pass where the cleared buffer was left untouched; GL_LESS would leave those
// pixels unpainted.
void GlRenderer::DrawSky(const View& v) {
    const Api& gl = *api_;
    gl.UseProgram(sky_.id);
    auto u = [&](const char* n) { return sky_.Uniform(gl, n); };
    SetMat4(gl, u("uInverseViewProjection"), glm::inverse(v.viewProjection));
    SetVec3(gl, u("uCameraPosition"), v.position);
    SetVec3(gl, u("uTop"), Vec3(settings.skyTop));
    SetVec3(gl, u("uHorizon"), Vec3(settings.skyHorizon));
    SetVec3(gl, u("uGround"), Vec3(settings.skyGround));
    SetVec3(gl, u("uToSun"), toSun_);
    SetVec3(gl, u("uSunColor"), sunColor_);
    gl.Uniform1f(u("uSunDisc"), settings.sunDiscSize);
    const Color& f = settings.fogColor;
    // The plain settings density, not FogDensity(): a short draw distance thickens the fog on
    // meshes but does not wash out the sky.
    gl.Uniform4f(u("uFog"), f.x, f.y, f.z, settings.fog ? settings.fogDensity : 0.0f);
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LEQUAL);
    gl.DepthMask(GL_FALSE);
    gl.Disable(GL_CULL_FACE);
    gl.Disable(GL_BLEND);
    gl.BindVertexArray(particleStream_.vao);  // any vertex array: the triangle comes from gl_VertexID
    gl.DrawArrays(GL_TRIANGLES, 0, 3);
    gl.DepthMask(GL_TRUE);
    ++stats_.drawCalls;
    ++stats_.triangles;
}

float GlRenderer::FogDensity() const {
    // With a draw distance the fog is thick enough to hide the edge: under 1 % of a thing shows through it.
    const float limit = quality.drawDistanceMetres;
    // The shader's visibility is exp(-(d * density)^2), so at d = limit it is at most exp(-4.84),
    // about 0.008. A limit of 100 m gives a density of at least 0.022; a limit of 0 or less means
    // no draw distance.
    return limit > 0 ? std::max(settings.fogDensity, 2.2f / limit) : settings.fogDensity;
}

void GlRenderer::DrawCamera(const Camera& camera, int width, int height) {
    const Api& gl = *api_;
    const Vec4& vp = camera.viewport;
    const int x = static_cast<int>(std::lround(vp.x * width)),
              y = static_cast<int>(std::lround(vp.y * height));
    // The viewport holds fractions of the target: (0.5, 0, 0.5, 1) on 1280 x 720 gives the right
    // half, 640 x 720 from x = 640. At least one pixel each way keeps the aspect ratio free of a
    // division by zero.
    const int w = std::max(1, static_cast<int>(std::lround(vp.z * width)));
    const int h = std::max(1, static_cast<int>(std::lround(vp.w * height)));
    gl.Viewport(x, y, w, h);
    // The viewport does not limit glClear; the scissor does, and keeps this camera's clear off the
    // other cameras' areas.
    gl.Enable(GL_SCISSOR_TEST);
    gl.Scissor(x, y, w, h);
    ++stats_.cameras;

    View v{&camera,
           camera.ProjectionMatrix(static_cast<float>(w) / static_cast<float>(h)) * RenderViewMatrix(camera),
           camera.object().position(),
           camera.object().right(),
           camera.object().up(),
           camera.cullingMask};
    gl.DepthMask(GL_TRUE);
    const bool drawSky = !camera.clearDepthOnly && settings.sky;
    // A clearDepthOnly camera draws over the colour left by the cameras before it.
    if (camera.clearDepthOnly || drawSky) {
        // The sky covers every pixel the scene leaves, so the colour needs no clearing.
        gl.Clear(GL_DEPTH_BUFFER_BIT);
    } else {
        const Color& c = camera.backgroundColor;
        gl.ClearColor(c.x, c.y, c.z, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LEQUAL);
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_BLEND);
    gl.FrontFace(GL_CW);
    gl.CullFace(GL_BACK);
    const Frustum frustum(v.viewProjection);
    // The range check comes before the shift, as shifting a 32-bit value by 32 or more is
    // undefined. A mask of 5 shows layers 0 and 2.
    auto seen = [&](int layer) { return layer >= 0 && layer < 32 && ((v.mask >> layer) & 1u); };
    const float drawDistance = quality.drawDistanceMetres;
    auto beyond = [&](const Aabb& bounds) {
        // Measured to the nearest point of the bounds, so a large object stays while any part of
        // its box is in range.
        return drawDistance > 0 && DistanceTo(bounds, v.position) > drawDistance;
    };

    // Opaque geometry near to far, so the depth test spares the pixels behind: static batches, single
    // renderers and skinned bodies in one order (a herd in front of the undergrowth hides it before it is
    // shaded).
    opaque_.clear();
    transparent_.clear();
    bodies_.clear();
    for (const auto& b : batcher_.batches()) {
        if (!seen(b->layer) || beyond(b->bounds) || !frustum.Intersects(b->bounds)) {
            ++stats_.culledRenderers;
            continue;
        }
        ++stats_.visibleRenderers;
        opaque_.push_back(
            {DistanceTo(b->bounds, v.position), b->mesh.get(), &b->mesh, b->material.get(), nullptr});
    }
    for (MeshRenderer* r : alone_) {
        if (!seen(r->object().layer) || beyond(r->worldBounds()) || !frustum.Intersects(r->worldBounds())) {
            ++stats_.culledRenderers;
            continue;
        }
        ++stats_.visibleRenderers;
        const float d = DistanceTo(r->worldBounds(), v.position);
        if (r->material->transparent) {
            // Sorted by centre rather than by nearest point, which would be 0 for each box the
            // camera is inside and give those no order.
            transparent_.push_back({glm::length(r->worldBounds().center() - v.position), r});
        } else {
            opaque_.push_back({d, r->mesh.get(), &r->mesh, r->material.get(), &r->object()});
        }
    }
    std::sort(opaque_.begin(), opaque_.end(),
              [](const Opaque& a, const Opaque& b) { return a.distance < b.distance; });
    for (SkinnedMeshRenderer* r : skinnedRenderers_) {
        const Aabb bounds = r->worldBounds();
        if (!seen(r->object().layer) || beyond(bounds) || !frustum.Intersects(bounds)) {
            ++stats_.culledRenderers;
            continue;
        }
        ++stats_.visibleRenderers;
        bodies_.push_back({DistanceTo(bounds, v.position), r});
    }
    std::sort(bodies_.begin(), bodies_.end(),
              [](const Body& a, const Body& b) { return a.distance < b.distance; });
    // Each program keeps its uniforms: set both once, then switching between them is one call.
    const LitUniforms& litU = LitLocationsOf(false);
    const LitUniforms& skinnedU = LitLocationsOf(true);
    // Skinned first, so that the unskinned program is the one left current, as skinnedBound =
    // false states.
    if (!bodies_.empty()) UseLit(true, v);
    UseLit(false, v);
    bool skinnedBound = false;
    std::size_t nextBody = 0;
    // Merges the sorted bodies into the sorted opaque list; nextBody keeps its place between
    // calls. With bodies at 3 and 8 m and meshes at 5 and 10 m, the order is body 3, mesh 5, body
    // 8, mesh 10.
    auto drawBodiesTo = [&](float distance) {
        for (; nextBody < bodies_.size() && bodies_[nextBody].distance <= distance; ++nextBody) {
            const Body& body = bodies_[nextBody];
            SkinnedMeshRenderer* r = body.renderer;
            if (!skinnedBound) {
                gl.UseProgram(LitProgram(true).id);
                skinnedBound = true;
            }
            r->BoneMatrices(bones_);
            // The shader's palette is a fixed array, so bones past kMaxBones are not uploaded.
            const auto count =
                static_cast<GLsizei>(std::min<std::size_t>(bones_.size(), SkinnedMeshRenderer::kMaxBones));
            if (count > 0) gl.UniformMatrix4fv(skinnedU.bones, count, GL_FALSE, &bones_[0][0][0]);
            ApplyMaterial(*r->material, skinnedU);
            const bool far = r->farMesh && body.distance > quality.detailDistanceMetres;
            stats_.farBodies += far ? 1 : 0;
            DrawMesh(far ? r->farMesh : r->mesh);
        }
    };
    const Mat4 identity(1);
    for (const Opaque& o : opaque_) {
        drawBodiesTo(o.distance);
        if (skinnedBound) {
            gl.UseProgram(LitProgram(false).id);
            skinnedBound = false;
        }
        SetMat4(gl, litU.model, o.object ? o.object->LocalToWorld() : identity);
        ApplyMaterial(*o.material, litU);
        DrawMesh(*o.meshRef);
    }
    // Draws the bodies farther than the last mesh, or all of them when there is no mesh.
    drawBodiesTo(std::numeric_limits<float>::infinity());
    // Before the transparent meshes: they write no depth, so a later sky would paint over them.
    if (drawSky) DrawSky(v);

    // Transparent meshes far to near, without writing depth, so nearer glass does not hide what is behind.
    if (!transparent_.empty()) {
        std::sort(transparent_.begin(), transparent_.end(),
                  [](const Transparent& a, const Transparent& b) { return a.distance > b.distance; });
        // The sky or a body may have left another program current.
        UseLit(false, v);
        gl.Enable(GL_BLEND);
        // Colour blends by source alpha; alpha itself accumulates as a + dst * (1 - a), so half
        // over half gives 0.75.
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        gl.DepthMask(GL_FALSE);
        for (const Transparent& t : transparent_) {
            SetMat4(gl, litU.model, t.renderer->object().LocalToWorld());
            ApplyMaterial(*t.renderer->material, litU);
            DrawMesh(t.renderer->mesh);
        }
        gl.DepthMask(GL_TRUE);
        gl.Disable(GL_BLEND);
    }
    DrawParticles(v);
    gl.BindVertexArray(0);
}

// Redraws through DrawFrame rather than EndFrame, so nothing is presented and no fence is added.
// Returns false before the first EndFrame, and otherwise whatever WritePng reports.
bool GlRenderer::SaveScreenshot(const std::string& path) {
    if (!lastWorld_) {
        Log::Error(Fmt("screenshot: no frame has been drawn yet; {} was not written", path));
        return false;
    }
    // Draw the last frame's world again into the back buffer and read it before anything swaps it away.
    DrawFrame(*lastWorld_);
    int width = 0, height = 0;
    hooks_.drawableSize(width, height);
    std::vector<uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
    api_->PixelStorei(GL_PACK_ALIGNMENT, 1);
    api_->ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads bottom row first; image files start at the top.
    std::vector<uint8_t> image(rows.size());
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // For a height of 720, image row 0 is copied from GL row 719.
    for (int yy = 0; yy < height; ++yy)
        std::copy_n(&rows[static_cast<std::size_t>(height - 1 - yy) * stride], stride, &image[yy * stride]);
    // Byte 3 of each pixel is alpha. Blending can leave partial values there, which the PNG would
    // show as transparency.
    for (std::size_t i = 3; i < image.size(); i += 4) image[i] = 255;
    return WritePng(path, width, height, image);
}

}  // namespace gl
}  // namespace pe
