#pragma once
// The game's sound effects: every clip of the resource folder "Sounds", synthesised by code, the mixer
// the game's sources are routed through, and the template of a positional one-shot sound.
//
// Clips are synthesised once per process and kept in memory (every world of a run, and every test, shares
// one copy); nothing is written to disk. RegisterSounds starts making them on a few background threads, so
// the first load rarely waits.
#include <functional>
#include <string>
#include <vector>

#include "content/sounds/synth.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/template.h"

namespace pe {
class AudioMixer;
class World;
}  // namespace pe

namespace content {

inline constexpr const char* kSoundFolder = "Sounds/";
// The template `SoundPlayer.CustomSource` is set to, also registered under this path.
inline constexpr const char* kCustomSourcePath = "Prefabs/Sound/CustomSource";

enum class SoundKind { Shot, Mechanism, Shell, Footstep, Voice, Impact, Interface, Ambience };

struct SoundRecipe {
    std::string name;  // the clip's name, and its path under "Sounds/"
    SoundKind kind;
    std::function<synth::Buffer()> make;
};

// Every clip of the folder, in a fixed order. Species voices are "<species>_call", "<species>_attack" and
// "<species>_death" in lower case ("giganotosaurus_call"); variants of one sound share a stem
// ("footstep_0".."footstep_3", "shell_0".."shell_2"), so SoundPlayer.Play("footstep") picks one at random.
const std::vector<SoundRecipe>& SoundTable();

// The clip of the table entry `name`, synthesised on the first call (or taken from the background workers)
// and cached for the process; nullptr for a name that is not in the table. Safe to call from any thread.
std::shared_ptr<pe::AudioClip> SynthesizedSound(const std::string& name);

// The game's mixer: volume parameters "SoundValue", "WeaponValue", "MusicValue", "ActionValue" (dB) and
// pitch parameters "PitchSound", "PitchWeapon", "PitchForest"; groups "sound" (world sounds: animals,
// footsteps, positional one-shots), "forest" inside it (ambience, follows slow motion), "weapon", "music"
// and "action" (the danger layer). Interface sounds use no group: SoundPlayer scales them itself.
void SetUpAudioMixer(pe::AudioMixer& mixer);

// A positional one-shot: an audio source routed to "sound" that does not start by itself, and a
// CustomAudioSource beside it.
pe::TemplateRef CustomSourceTemplate();

// Registers every clip under "Sounds/<name>" and the template under kCustomSourcePath, and sets up the
// world's mixer when it has an audio system.
void RegisterSounds(pe::World& world);

}  // namespace content
