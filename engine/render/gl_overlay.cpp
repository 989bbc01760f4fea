// Particles and the interface: quads streamed to the GPU every frame.
#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/render/gl_renderer_impl.h"
#include "engine/render/ui_collect.h"

namespace pe::gl {

// Replaces the whole contents of a stream and leaves its vertex array bound, which the draw calls
// that follow rely on. Vertices are sized in bytes, indices by count.
void GlRenderer::FillStream(Stream& s, const void* vertices, std::size_t vertexBytes, const uint32_t* indices,
                            std::size_t indexCount) {
    const Api& gl = *api_;
    gl.BindVertexArray(s.vao);
    // The array buffer binding is not part of vertex array state, so it is bound by hand before
    // the upload.
    gl.BindBuffer(GL_ARRAY_BUFFER, s.vbo);
    // Orphaning the old storage lets the driver keep drawing last frame's copy without a stall.
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), vertices, GL_STREAM_DRAW);
    // No bind is needed here: the element buffer binding is stored in the vertex array bound
    // above.
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(uint32_t)), indices,
                  GL_STREAM_DRAW);
}

// Works in two passes: first the quads of all visible systems go into one shared vertex and index
// list, with a run noting each system's slice, then a single upload is followed by one draw per
// run. Runs keep the order of particles_.
void GlRenderer::DrawParticles(const View& v) {
    if (particles_.empty()) return;
    const Api& gl = *api_;
    struct Run {
        const ParticleSystem* system;
        std::size_t firstIndex, indexCount;
    };
    std::vector<Run> runs;
    spriteVertices_.clear();
    spriteIndices_.clear();
    for (ParticleSystem* ps : particles_) {
        const int layer = ps->object().layer;
        // The range test comes first because shifting by a negative amount or by 32 and more is
        // undefined.
        if (layer < 0 || layer >= 32 || !((v.mask >> layer) & 1u)) continue;
        const Mat4& toWorld = ps->object().LocalToWorld();
        Run run{ps, spriteIndices_.size(), 0};
        // The lower quality levels draw an even share of each system's particles (always its first).
        const float share = std::clamp(quality.particleShare, 0.0f, 1.0f);
        std::size_t index = 0;
        for (const Particle& p : ps->particles()) {
            const std::size_t i = index++;
            // Keeps a particle only when i * share reaches a new whole number. At share 0.5 the
            // products 0, 0.5, 1, 1.5, 2 keep particles 0, 2 and 4; at share 0 only particle 0
            // remains.
            if (share < 1 && i > 0 &&
                std::floor(static_cast<float>(i) * share) == std::floor(static_cast<float>(i - 1) * share))
                continue;
            Vec3 c = ps->worldSpace ? p.position : Vec3(toWorld * Vec4(p.position, 1));
            float half = ps->SizeAt(p) * 0.5f;
            // The half size is folded into sine and cosine, so the two axes below come out
            // perpendicular, turned by the rotation and already half a side long.
            float cs = std::cos(p.rotation) * half, sn = std::sin(p.rotation) * half;
            Vec3 ax = v.right * cs + v.up * sn, ay = v.up * cs - v.right * sn;
            auto color = PackColor(ps->ColorAt(p));
            // Taken before the four corners are pushed. Indices count from the start of the shared
            // list: a second quad has base 4 and gives 4, 5, 6, 4, 6, 7.
            auto base = static_cast<uint32_t>(spriteVertices_.size());
            spriteVertices_.push_back({c - ax - ay, color, {0, 1}});
            spriteVertices_.push_back({c + ax - ay, color, {1, 1}});
            spriteVertices_.push_back({c + ax + ay, color, {1, 0}});
            spriteVertices_.push_back({c - ax + ay, color, {0, 0}});
            spriteIndices_.insert(spriteIndices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        run.indexCount = spriteIndices_.size() - run.firstIndex;
        // A system that added no quads gets no run, hence no empty draw call.
        if (run.indexCount) runs.push_back(run);
    }
    if (runs.empty()) return;
    FillStream(particleStream_, spriteVertices_.data(), spriteVertices_.size() * sizeof(SpriteVertex),
               spriteIndices_.data(), spriteIndices_.size());
    gl.UseProgram(sprite_.id);
    gl.UniformMatrix4fv(sprite_.Uniform(gl, "uViewProjection"), 1, GL_FALSE, &v.viewProjection[0][0]);
    gl.Uniform3f(sprite_.Uniform(gl, "uCameraPosition"), v.position.x, v.position.y, v.position.z);
    const Color& f = settings.fogColor;
    gl.Uniform4f(sprite_.Uniform(gl, "uFog"), f.x, f.y, f.z, settings.fog ? settings.fogDensity : 0.0f);
    gl.Uniform1i(sprite_.Uniform(gl, "uTexture"), 0);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.Enable(GL_BLEND);
    gl.Disable(GL_CULL_FACE);
    // Particles leave the depth buffer unwritten, so a nearer transparent quad cannot cut out one
    // drawn after it.
    gl.DepthMask(GL_FALSE);
    for (const Run& r : runs) {
        if (r.system->additive) {
            gl.BlendFunc(GL_SRC_ALPHA, GL_ONE);
        } else {
            // Alpha has its own source factor of one, so coverage accumulates properly: 0.5 over
            // an opaque 1 gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
            gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        // The cache answers null with its white texture, so spot_ is substituted before the
        // lookup.
        gl.BindTexture(GL_TEXTURE_2D, cache_->Get(r.system->texture ? r.system->texture : spot_));
        gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.indexCount), GL_UNSIGNED_INT,
                        reinterpret_cast<const void*>(r.firstIndex * sizeof(uint32_t)));
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(r.indexCount / 3);
    }
    // The depth mask also governs depth clears, so it must be on again before the next one.
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_BLEND);
}

// Gathers the interface items, turns them into clipped batches and draws these in list order
// without depth testing, so later batches cover earlier ones.
void GlRenderer::DrawInterface(World& world, int width, int height) {
    const Api& gl = *api_;
    uiItems_.clear();
    CollectInterface(world, height, uiItems_);
    if (uiItems_.empty()) return;
    // The flag, not the pointer, records the attempt: a missing font yields nullptr and would
    // otherwise be requested again every frame.
    if (!fontTried_) {
        font_ = Font::Default();
        fontTried_ = true;
    }
    uiList_.Clear();
    for (const UiItem& item : uiItems_) {
        if (item.bold && !boldTried_) {
            bold_ = Font::DefaultBold();
            boldTried_ = true;
        }
        uiList_.Add(item, font_.get(), bold_.get());
    }
    if (uiList_.indices.empty()) return;
    stats_.interfaceTriangles = uiList_.triangleCount();

    spriteVertices_.clear();
    spriteVertices_.reserve(uiList_.vertices.size());
    // Converted one to one and in order, so the list's own indices stay valid for the sprite
    // vertices.
    for (const UiVertex& u : uiList_.vertices)
        spriteVertices_.push_back({Vec3(u.position, 0), u.color, u.uv});
    FillStream(uiStream_, spriteVertices_.data(), spriteVertices_.size() * sizeof(SpriteVertex),
               uiList_.indices.data(), uiList_.indices.size());

    // Pixels with y down to clip space.
    Mat4 ortho = glm::ortho(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, -1.0f, 1.0f);
    gl.Viewport(0, 0, width, height);
    gl.UseProgram(sprite_.id);
    gl.UniformMatrix4fv(sprite_.Uniform(gl, "uViewProjection"), 1, GL_FALSE, &ortho[0][0]);
    gl.Uniform3f(sprite_.Uniform(gl, "uCameraPosition"), 0, 0, 0);
    // Zero density, as for particles with fog off; the sprite program is shared, so the values of
    // an earlier particle pass must be overwritten.
    gl.Uniform4f(sprite_.Uniform(gl, "uFog"), 0, 0, 0, 0);
    gl.Uniform1i(sprite_.Uniform(gl, "uTexture"), 0);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    gl.DepthMask(GL_FALSE);
    gl.Enable(GL_BLEND);
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const UiBatch& b : uiList_.batches) {
        if (!b.indexCount) continue;
        if (b.clip) {
            gl.Enable(GL_SCISSOR_TEST);
            const int x0 = static_cast<int>(b.clipMin.x), y0 = static_cast<int>(b.clipMin.y);
            const int x1 = static_cast<int>(b.clipMax.x), y1 = static_cast<int>(b.clipMax.y);
            // Scissor boxes are measured from the bottom edge, so y is flipped: with height 600, a
            // clip from y 100 to 250 starts at 350 and is 150 high. Negative sizes are a GL error,
            // so an inverted clip becomes empty.
            gl.Scissor(x0, height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            gl.Disable(GL_SCISSOR_TEST);
        }
        gl.BindTexture(GL_TEXTURE_2D, cache_->Get(b.texture));
        gl.DrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<std::size_t>(b.firstIndex) * sizeof(uint32_t)));
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(b.indexCount / 3);
    }
    // The last batch may have left the scissor on, which would also restrict later clears.
    gl.Disable(GL_SCISSOR_TEST);
    gl.Disable(GL_BLEND);
    gl.DepthMask(GL_TRUE);
    gl.BindVertexArray(0);
}

}  // namespace pe::gl
