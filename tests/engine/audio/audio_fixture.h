#pragma once
// A headless world with the audio system on the null device, stepped at 1/60 s, and tone clips.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "tests/support/test_world.h"

namespace audiotest {

// A sine tone; stereo clips carry the same tone on both channels.
inline pe::ClipRef Tone(double seconds, std::string name = "tone", int sampleRate = 8000, int channels = 1,
                        float hz = 440, float amplitude = 0.5f) {
    const auto frames = static_cast<std::size_t>(std::lround(seconds * sampleRate));
    std::vector<int16_t> pcm;
    pcm.reserve(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        const double v = amplitude * std::sin(2 * M_PI * hz * static_cast<double>(i) / sampleRate);
        for (int c = 0; c < channels; ++c) pcm.push_back(static_cast<int16_t>(std::lround(v * 32767)));
    }
    return pe::AudioClip::FromPcm16(std::move(name), channels, sampleRate, std::move(pcm));
}

struct AudioWorld : support::TestWorld {
    static constexpr double kStep = 1.0 / 60;

    explicit AudioWorld(int maxVoices = 64) : TestWorld({}, kStep) {
        auto device = std::make_unique<pe::NullAudioDevice>(maxVoices);
        null = device.get();
        audio = &Add<pe::AudioSystem>(std::move(device));
        world.LoadSceneNow("audio", [](pe::Scene&) {});
        pe::AudioListener::SetVolume(1);
    }
    ~AudioWorld() { pe::AudioListener::SetVolume(1); }

    // Steps whole frames until about `seconds` have passed.
    void Run(double seconds) { Seconds(seconds); }

    // A source on a new object at `position`, not playing on its own unless asked.
    pe::AudioSource& Source(pe::ClipRef clip, pe::Vec3 position = pe::Vec3(0), bool playOnAwake = false) {
        pe::Object& o = world.activeScene().Create("source");
        o.SetPosition(position);
        auto& s = o.AddComponent<pe::AudioSource>();
        s.playOnAwake = playOnAwake;
        s.SetClip(std::move(clip));
        return s;
    }

    // The device voice of the source's clip (the only voice of that clip), or nullptr.
    const pe::NullAudioDevice::Voice* VoiceOf(const std::string& clipName) const {
        for (const auto& v : null->voices())
            if (v.clip->name() == clipName) return &v;
        return nullptr;
    }

    pe::NullAudioDevice* null = nullptr;
    pe::AudioSystem* audio = nullptr;
};

}  // namespace audiotest
