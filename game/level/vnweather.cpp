#include "game/level/vnweather.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

void Vnweather::OnStart() {
    // Drawn from a copy of the world's source, so that the weather leaves the herd's draws as they were.
    pe::Random draw = world().random();
    Apply(draw.Range(0, 2) == 1);
}

void Vnweather::Apply(bool blizzard) {
    weatherSetting = blizzard ? 1 : 0;
    if (auto* renderer = world().Service<pe::Renderer>())
        renderer->settings.fogDensity = blizzard ? blizzardFogIntensity : normalFogIntensity;
    if (blizzardPart) blizzardPart->SetActive(blizzard);
}
