/*
 * Holds one listener volume for the whole program and registers enabled listeners with their
 * world's audio system, doing nothing when the world has none.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace pe {

namespace {
std::atomic<float> gListenerVolume{1.0f};
}

void AudioListener::SetVolume(float volume) {
    // NaN is tested first because std::clamp would let it through.
    gListenerVolume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float AudioListener::Volume() { return gListenerVolume; }

void AudioListener::OnEnable() {
    if (auto* system = world().Service<AudioSystem>()) system->Add(*this);
}

void AudioListener::OnDisable() {
    if (auto* system = world().Service<AudioSystem>()) system->Remove(*this);
}

}  // namespace pe
