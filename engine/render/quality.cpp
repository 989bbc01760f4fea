#include "engine/render/quality.h"

#include <algorithm>

namespace pe {

const RenderQuality& QualityPreset(int level) {
    // Each level costs more than the one below it. On a software rasteriser the bodies' detail and the
    // shadows cost the most: the map is drawn, and then looked up by every lit pixel.
    static const std::vector<RenderQuality> presets{
        {.drawDistanceMetres = 120,
         .vegetationDensity = 0.25f,
         .resolutionScale = 0.5f,
         .shadowMapSize = 0,
         .shadowRangeMetres = 0,
         .softShadows = false,
         .smoothTextures = false,
         .particleShare = 0.4f,
         .detailDistanceMetres = 10},
        {.drawDistanceMetres = 180,
         .vegetationDensity = 0.45f,
         .resolutionScale = 0.6f,
         .shadowMapSize = 0,
         .shadowRangeMetres = 0,
         .softShadows = false,
         .smoothTextures = false,
         .particleShare = 0.6f,
         .detailDistanceMetres = 15},
        {.drawDistanceMetres = 260,
         .vegetationDensity = 0.65f,
         .resolutionScale = 0.75f,
         .shadowMapSize = 512,
         .shadowRangeMetres = 30,
         .softShadows = false,
         .smoothTextures = true,
         .particleShare = 0.8f,
         .detailDistanceMetres = 20},
        {.drawDistanceMetres = 360,
         .vegetationDensity = 0.8f,
         .resolutionScale = 0.85f,
         .shadowMapSize = 1024,
         .shadowRangeMetres = 40,
         .softShadows = false,
         .smoothTextures = true,
         .particleShare = 1,
         .detailDistanceMetres = 25},
        {.drawDistanceMetres = 500,
         .vegetationDensity = 0.9f,
         .resolutionScale = 1,
         .shadowMapSize = 1024,
         .shadowRangeMetres = 50,
         .softShadows = true,
         .smoothTextures = true,
         .particleShare = 1,
         .detailDistanceMetres = 30},
        {},
    };
    return presets[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(presets.size()) - 1))];
}

}  // namespace pe
