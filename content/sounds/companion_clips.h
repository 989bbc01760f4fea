#pragma once
// The voices and sounds of the small game, the dog and the bow, synthesised: registered as audio clips
// under the animal sound folder (made on first load).
#include "engine/audio/audio_clip.h"

namespace pe {
class Resources;
}

namespace content {

// Clip names: "Bark", "FoxCry", "DeerCall", "LightStep0", "LightStep1", "BowDraw", "BowRelease",
// "ArrowImpact".
void RegisterCompanionSounds(pe::Resources& resources);

}  // namespace content
