#pragma once
// The rendering service. It reads the world after every frame (object poses, mesh renderers, particles,
// cameras, the interface's widgets) and draws it; it never changes game state. Add it to the world as a
// `Renderer` so components can find it: world.AddService<pe::Renderer>(...), after the interface service
// (whose end-of-frame layout it draws).
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/render/quality.h"

namespace pe {

// Scene-wide look: ambient light, fog and sky.
struct RenderSettings {
    Color ambientSky{0.45f, 0.50f, 0.58f, 1};     // light from above on shadowed sides
    Color ambientGround{0.28f, 0.25f, 0.20f, 1};  // light bounced up from the ground
    bool fog = true;
    Color fogColor{0.70f, 0.78f, 0.85f, 1};
    // Exponential-squared fog: visibility = exp(-(density * distance)^2).
    float fogDensity = 0.004f;
    bool sky = true;  // cameras that clear draw the sky gradient; else they clear to their background colour
    Color skyTop{0.22f, 0.42f, 0.78f, 1};
    Color skyHorizon{0.72f, 0.82f, 0.90f, 1};
    Color skyGround{0.42f, 0.40f, 0.36f, 1};
    float sunDiscSize = 0.9995f;  // cosine of the sun disc's angular radius; 1 hides it
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int cameras = 0;
    int visibleRenderers = 0;  // after culling, static batches counted once each
    int culledRenderers = 0;
    int staticBatches = 0;
    int interfaceTriangles = 0;
    int shadowCasters = 0;
    int farBodies = 0;  // skinned bodies drawn with their coarse copy  // drawn into the sun's shadow map; 0
                        // without shadows
    // The size the 3D scene was drawn at (the window's, times the quality level's resolution scale).
    int sceneWidth = 0, sceneHeight = 0;
};

class Renderer : public WorldService {
  public:
    RenderSettings settings;
    // The quality level's trade-offs (QualityPreset); the highest until a level is chosen.
    RenderQuality quality;
    // Whether the interface is drawn over the cameras (benchmarks compare both).
    bool drawInterface = true;

    // What the last frame cost.
    const RenderStats& stats() const { return stats_; }
    // True when frames reach a screen (or an offscreen buffer) that a screenshot can read.
    virtual bool HasOutput() const { return false; }
    // Writes what the window shows now, interface included, as a PNG. False (with a log line saying why)
    // when there is no picture or the file cannot be written.
    virtual bool SaveScreenshot(const std::string& path) = 0;

  protected:
    RenderStats stats_;
};

// The headless renderer: draws nothing, keeps the settings, and declines screenshots.
class NullRenderer final : public Renderer {
  public:
    bool SaveScreenshot(const std::string& path) override;
};

}  // namespace pe
