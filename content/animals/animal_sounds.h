#pragma once
// The animals' voices, synthesised: footsteps, roars, death cries and the flesh impact, registered as
// audio clips under "Audio/Animals/<name>" (made on first load).
#include <string>

#include "engine/audio/audio_clip.h"

namespace pe {
class Resources;
}

namespace content {

inline constexpr const char* kAnimalSoundFolder = "Audio/Animals/";

// Clip names: "Step0", "Step1", "HeavyStep0", "HeavyStep1", "RoarSmall", "RoarBig", "Bellow", "Grunt",
// "CrySmall", "CryBig", "FleshImpact".
void RegisterAnimalSounds(pe::Resources& resources);
pe::ClipRef AnimalSound(pe::Resources& resources, const std::string& name);

}  // namespace content
