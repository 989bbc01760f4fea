#pragma once
// What each quality level trades for speed in the renderer: how far the cameras draw (with the fog closing
// in before the edge, so nothing pops) and how much of the scattered vegetation is drawn.
#include <vector>

namespace pe {

struct RenderQuality {
    float drawDistanceMetres = 0;  // nothing farther is drawn; 0: only the cameras' far planes limit it
    float vegetationDensity = 1;   // share of the scene's vegetation drawn, 0..1
};

// One preset for each of Platform::QualityNames(), lowest first; a level outside is clamped.
const RenderQuality& QualityPreset(int level);

}  // namespace pe
