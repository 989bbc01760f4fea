#pragma once
// What each quality level trades for speed in the renderer: how far the cameras draw (with the fog closing
// in before the edge, so nothing pops), how much of the scattered vegetation is drawn, the share of the
// window's pixels the 3D scene is drawn at, the sun's shadows, texture filtering and particles.
#include <vector>

namespace pe {

struct RenderQuality {
    float drawDistanceMetres = 0;  // nothing farther is drawn; 0: only the cameras' far planes limit it
    float vegetationDensity = 1;   // share of the scene's vegetation drawn, 0..1
    // Width and height of the 3D scene as a share of the window's (0.25..1); below 1 it is drawn
    // offscreen and scaled up, and the interface is drawn over it at the window's full size.
    float resolutionScale = 1;
    // Side of the sun's shadow map in texels; 0: no shadows.
    int shadowMapSize = 2048;
    float shadowRangeMetres = 60;  // shadows fall within this distance of the eye
    bool softShadows = true;       // four filtered taps per pixel instead of one
    bool smoothTextures = true;    // textures filtered as made; false: nearest texel, no mipmaps
    float particleShare = 1;       // share of each particle system's particles drawn, 0..1
    // Bodies farther than this from the eye draw their coarse copy (SkinnedMeshRenderer::farMesh).
    float detailDistanceMetres = 40;
};

// One preset for each of Platform::QualityNames(), lowest first; a level outside is clamped.
const RenderQuality& QualityPreset(int level);

}  // namespace pe
