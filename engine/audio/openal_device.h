#pragma once
// Sound through OpenAL Soft, the device of window builds.
#include <memory>

#include "engine/audio/audio_device.h"

namespace pe {

// Opens the system's default output (OpenAL Soft's configuration decides which: ALSOFT_CONF and friends).
// Returns nullptr, after logging why, when no output device opens.
std::unique_ptr<AudioDevice> OpenOpenAlDevice(const AudioOptions& options);

}  // namespace pe
