/*
 * Keeps the GPU objects of two offscreen framebuffers: one with colour and depth renderbuffers,
 * one with a single depth texture that can be sampled. Bind reuses the objects while the requested
 * size stays the same and otherwise deletes and recreates them, so calling it every frame is
 * cheap. A refused framebuffer sets failed_, which stays set, so later calls return false at once.
 * BlitToWindow needs a successful SceneTarget::Bind before it, while SetFiltered may come before
 * or after ShadowMap::Bind.
 */
#include "engine/render/gl_targets.h"

#include "engine/core/log.h"

namespace pe::gl {

void SceneTarget::Release() {
    if (fbo_) api_.DeleteFramebuffers(1, &fbo_);
    if (color_) api_.DeleteRenderbuffers(1, &color_);
    if (depth_) api_.DeleteRenderbuffers(1, &depth_);
    // Zeroed names make a second Release do nothing and tell Bind that there is nothing to reuse.
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

bool SceneTarget::Bind(int width, int height) {
    if (failed_) return false;
    if (fbo_ && width == width_ && height == height_) {
        api_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
        return true;
    }
    Release();
    api_.GenFramebuffers(1, &fbo_);
    api_.GenRenderbuffers(1, &color_);
    api_.GenRenderbuffers(1, &depth_);
    api_.BindRenderbuffer(GL_RENDERBUFFER, color_);
    api_.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    api_.BindRenderbuffer(GL_RENDERBUFFER, depth_);
    api_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    api_.BindRenderbuffer(GL_RENDERBUFFER, 0);
    api_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    api_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    api_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (api_.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error(Fmt("renderer: no offscreen target of {} x {}; the scene is drawn at the window's size",
                       width, height));
        // The window's framebuffer is bound again first, so a caller that gets false can draw
        // straight to it.
        api_.BindFramebuffer(GL_FRAMEBUFFER, 0);
        Release();
        failed_ = true;
        return false;
    }
    // Stored only once the framebuffer is complete; until then Release has left 0 x 0.
    width_ = width;
    height_ = height;
    return true;
}

void SceneTarget::BlitToWindow(int windowWidth, int windowHeight) const {
    api_.BindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    api_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Colour only, because GL rejects GL_LINEAR when depth is copied too. A 960 x 540 scene in a
    // 1920 x 1080 window is doubled each way.
    api_.BlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                         GL_LINEAR);
    api_.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::Release() {
    if (fbo_) api_.DeleteFramebuffers(1, &fbo_);
    if (depth_) api_.DeleteTextures(1, &depth_);
    fbo_ = depth_ = 0;
    size_ = 0;
}

void ShadowMap::SetFiltered(bool filtered) {
    if (filtered == filtered_) return;
    filtered_ = filtered;
    // Before the first Bind there is no texture to change; Bind reads the stored flag when it
    // creates one.
    if (!depth_) return;
    const GLint filter = filtered ? GL_LINEAR : GL_NEAREST;
    api_.BindTexture(GL_TEXTURE_2D, depth_);
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    api_.BindTexture(GL_TEXTURE_2D, 0);
}

bool ShadowMap::Bind(int size) {
    if (failed_) return false;
    if (fbo_ && size == size_) {
        api_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
        return true;
    }
    Release();
    api_.GenTextures(1, &depth_);
    api_.BindTexture(GL_TEXTURE_2D, depth_);
    api_.TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                    GL_UNSIGNED_INT, nullptr);
    // Compared in the sampler.
    const GLint filter = filtered_ ? GL_LINEAR : GL_NEAREST;
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup yields the result of reference <= stored depth, not the depth itself: against a
    // stored 0.5, a reference of 0.4 gives 1 and 0.6 gives 0.
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    api_.BindTexture(GL_TEXTURE_2D, 0);
    api_.GenFramebuffers(1, &fbo_);
    api_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    api_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // Depth only: no colour buffer to draw to or read from.
    const GLenum none = GL_NONE;
    // Draw and read buffers are state of the bound framebuffer object, so setting them once at
    // creation is enough.
    api_.DrawBuffers(1, &none);
    api_.ReadBuffer(GL_NONE);
    if (api_.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error(Fmt("renderer: no shadow map of {} texels a side; drawing without shadows", size));
        api_.BindFramebuffer(GL_FRAMEBUFFER, 0);
        Release();
        failed_ = true;
        return false;
    }
    size_ = size;
    return true;
}

}  // namespace pe::gl
