#include "engine/render/quality.h"

#include <algorithm>

namespace pe {

const RenderQuality& QualityPreset(int level) {
    static const std::vector<RenderQuality> presets{
        {120, 0.25f}, {180, 0.45f}, {260, 0.65f}, {360, 0.8f}, {500, 0.9f}, {0, 1.0f},
    };
    return presets[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(presets.size()) - 1))];
}

}  // namespace pe
