#pragma once
// Audio, all that game code needs: clips (and WAV files), sources, the listener, the mixer, and the audio
// system that a world runs them with. Start-up picks the device: OpenAudio(options).
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/wav.h"
