#pragma once
// WAV files: reading clips from them and writing clips into them.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace pe {

// A clip, or the reason there is none.
struct ClipLoad {
    std::shared_ptr<AudioClip> clip;
    std::string error;  // empty when `clip` is set
    explicit operator bool() const { return clip != nullptr; }
};

// Decodes a RIFF/WAVE file held in memory: integer PCM of 8, 16, 24 or 32 bits or float of 32 or 64 bits,
// mono or stereo, in the plain or the extensible format. 8- and 16-bit files give 16-bit clips, the others
// float clips. Never reads outside `bytes`; a malformed, truncated or unsupported file gives an error that
// says what is wrong and no clip.
ClipLoad DecodeWav(std::span<const std::byte> bytes, std::string name);

// Reads and decodes the file at `path`; the clip is named after the file's stem. Errors name the path.
ClipLoad LoadWavFile(const std::filesystem::path& path);

// A complete WAV file holding the clip's samples: 16-bit PCM or 32-bit float, as the clip stores them.
std::vector<std::byte> EncodeWav(const AudioClip& clip);

}  // namespace pe
