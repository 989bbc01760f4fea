// The sun's shadows: a depth map of the casters seen from the sun, over the part of the world near the
// eye, which the lit shaders compare each pixel with.
#include <algorithm>
#include <array>

#include "engine/core/object.h"
#include "engine/render/frustum.h"
#include "engine/render/gl_renderer_impl.h"
#include "engine/render/view.h"

namespace pe::gl {

namespace {

// How far towards the sun, beyond the near range, casters still throw their shadow into it (a tree on
// a ridge over the eye).
constexpr float kCasterReachMetres = 60;

void SetMat4(const Api& api, GLint loc, const Mat4& m) { api.UniformMatrix4fv(loc, 1, GL_FALSE, &m[0][0]); }

}  // namespace

void GlRenderer::DrawShadowMap(int width, int height) {
    shadowsOn_ = false;
    const int size = quality.shadowMapSize;
    if (!shadowMap_ || size <= 0 || quality.shadowRangeMetres <= 0 || cameras_.empty()) return;
    // The eye is the first camera that draws the world; a camera over it (the held weapon's) shares its
    // map, being where the eye is.
    const Camera* eye = cameras_.front();
    for (const Camera* c : cameras_)
        if (!c->clearDepthOnly) {
            eye = c;
            break;
        }
    uint32_t mask = 0;
    for (const Camera* c : cameras_) mask |= c->cullingMask;

    // A sphere round the near part of the eye's view; its size depends only on the lens, so the map's
    // texels keep their size from frame to frame.
    const float aspect = std::max(1e-3f, eye->viewport.z * static_cast<float>(width)) /
                         std::max(1e-3f, eye->viewport.w * static_cast<float>(height));
    const float nearClip = std::max(eye->nearClip, 0.01f);
    const float range = std::max(nearClip * 2, std::min(quality.shadowRangeMetres, eye->farClip));
    const Mat4 toWorld = glm::inverse(
        glm::perspective(eye->fieldOfView * kDegToRad, aspect, nearClip, range) * RenderViewMatrix(*eye));
    std::array<Vec3, 8> corners;
    Vec3 center(0);
    for (int i = 0; i < 8; ++i) {
        const Vec4 p = toWorld * Vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
        corners[static_cast<std::size_t>(i)] = Vec3(p) / p.w;
        center += corners[static_cast<std::size_t>(i)] / 8.0f;
    }
    float radius = 0;
    for (const Vec3& c : corners) radius = std::max(radius, glm::length(c - center));
    radius = std::ceil(radius);

    // Seen from the sun; the centre moves in whole texels, so that shadow edges do not crawl as the eye
    // turns and walks.
    const Vec3 up = std::abs(toSun_.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const Mat4 sunView = glm::lookAt(Vec3(0), -toSun_, up);
    Vec3 c = Vec3(sunView * Vec4(center, 1));
    const float texelMetres = 2 * radius / static_cast<float>(size);
    c.x = std::floor(c.x / texelMetres) * texelMetres;
    c.y = std::floor(c.y / texelMetres) * texelMetres;
    const Mat4 sunViewProjection = glm::ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                              -c.z - radius - kCasterReachMetres, -c.z + radius) *
                                   sunView;

    const Api& gl = *api_;
    shadowMap_->SetFiltered(quality.softShadows);
    if (!shadowMap_->Bind(size)) return;
    gl.Viewport(0, 0, size, size);
    gl.Disable(GL_SCISSOR_TEST);
    gl.DepthMask(GL_TRUE);
    gl.Clear(GL_DEPTH_BUFFER_BIT);
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LESS);
    gl.Disable(GL_BLEND);
    // Leaves and blades cast from either side; the offset keeps lit faces from shadowing themselves.
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_POLYGON_OFFSET_FILL);
    gl.PolygonOffset(2.0f, 4.0f);

    const Frustum sunFrustum(sunViewProjection);
    auto seen = [&](int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); };
    gl.UseProgram(depth_.id);
    SetMat4(gl, depthU_.viewProjection, sunViewProjection);
    const Mat4 identity(1);
    SetMat4(gl, depthU_.model, identity);
    for (const auto& b : batcher_.batches()) {
        if (!b->castsShadows || b->material->transparent || !seen(b->layer) ||
            !sunFrustum.Intersects(b->bounds))
            continue;
        DrawMesh(b->mesh);
        ++stats_.shadowCasters;
    }
    for (MeshRenderer* r : alone_) {
        if (!r->castsShadows || r->material->transparent || !seen(r->object().layer) ||
            !sunFrustum.Intersects(r->worldBounds()))
            continue;
        SetMat4(gl, depthU_.model, r->object().LocalToWorld());
        DrawMesh(r->mesh);
        ++stats_.shadowCasters;
    }
    bool skinnedBound = false;
    for (SkinnedMeshRenderer* r : skinnedRenderers_) {
        if (!r->castsShadows || r->material->transparent || !seen(r->object().layer)) continue;
        const Aabb bounds = r->worldBounds();
        if (!sunFrustum.Intersects(bounds)) continue;
        if (!skinnedBound) {
            gl.UseProgram(skinnedDepth_.id);
            SetMat4(gl, skinnedDepthU_.viewProjection, sunViewProjection);
            skinnedBound = true;
        }
        r->BoneMatrices(bones_);
        const auto count =
            static_cast<GLsizei>(std::min<std::size_t>(bones_.size(), SkinnedMeshRenderer::kMaxBones));
        if (count > 0) gl.UniformMatrix4fv(skinnedDepthU_.bones, count, GL_FALSE, &bones_[0][0][0]);
        // A shadow shows the outline only: the coarse body will do.
        DrawMesh(r->farMesh ? r->farMesh : r->mesh);
        ++stats_.shadowCasters;
    }
    gl.Disable(GL_POLYGON_OFFSET_FILL);
    gl.BindVertexArray(0);

    // Clip space to the map's texture space.
    const Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    shadowMatrix_ = bias * sunViewProjection;
    shadowTexel_ = 1.0f / static_cast<float>(size);
    shadowTexelMetres_ = texelMetres;
    shadowsOn_ = true;
}

}  // namespace pe::gl
