/*
 * Chooses the audio device: OpenAL unless headless is set or opening it fails, otherwise the null
 * device, so callers always get one.
 */
#include "engine/audio/null_audio_device.h"
#include "engine/audio/openal_device.h"
#include "engine/core/log.h"

namespace pe {

std::unique_ptr<AudioDevice> OpenAudio(const AudioOptions& options) {
    if (!options.headless) {
        if (auto al = OpenOpenAlDevice(options)) return al;  // logs its own reason
        Log::Warning("audio: playing without sound (null device)");
    }
    return std::make_unique<NullAudioDevice>(options.maxVoices);
}

}  // namespace pe
