#pragma once
// The zombie levels' sounds, synthesised: the zombies' groans, strikes, hurt and death cries, and the
// workers' shout, registered as audio clips under "Audio/Zombies/<name>" (made on first load).
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace pe {
class Resources;
}

namespace content {

inline constexpr const char* kZombieSoundFolder = "Audio/Zombies/";

// Clip names: "Groan0", "Groan1", "Strike0", "Strike1", "Hurt0", "Hurt1", "Death0", "Death1", "Shout".
void RegisterZombieSounds(pe::Resources& resources);
// The clips whose names start with `prefix` ("Strike" gives Strike0 and Strike1).
std::vector<pe::ClipRef> ZombieSounds(pe::Resources& resources, const std::string& prefix);

}  // namespace content
