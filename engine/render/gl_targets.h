#pragma once
// Offscreen framebuffers of the GL renderer: the scaled scene (colour and depth, scaled up to the window
// afterwards) and the sun's shadow map (depth only, sampled with comparison). Private to the renderer.
#include "engine/render/gl_api.h"

namespace pe::gl {

class SceneTarget {
  public:
    explicit SceneTarget(const Api& api) : api_(api) {}
    ~SceneTarget() { Release(); }
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Makes (or keeps) a target of this size and binds it for drawing. False, with a log line the first
    // time, when the driver refuses it: the caller then draws straight to the window.
    bool Bind(int width, int height);
    // Scales the drawn scene up over the whole window (framebuffer 0), which stays bound.
    void BlitToWindow(int windowWidth, int windowHeight) const;
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    void Release();
    const Api& api_;
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    bool failed_ = false;
};

class ShadowMap {
  public:
    explicit ShadowMap(const Api& api) : api_(api) {}
    ~ShadowMap() { Release(); }
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Makes (or keeps) a square map of this many texels a side and binds it for drawing depth. False when
    // the driver refuses it (logged once): the frame is then drawn without shadows.
    bool Bind(int size);
    // Filtered lookups blend four comparisons each (soft edges); unfiltered ones compare one texel, at
    // about half the cost on a software rasteriser.
    void SetFiltered(bool filtered);
    GLuint texture() const { return depth_; }
    int size() const { return size_; }

  private:
    void Release();
    const Api& api_;
    GLuint fbo_ = 0, depth_ = 0;
    int size_ = 0;
    bool filtered_ = true;
    bool failed_ = false;
};

}  // namespace pe::gl
