// What audio costs the frame: the audio system's per-frame work for many playing positional sources on
// the null device (so only our own code is measured), and decoding a WAV file.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace {

pe::ClipRef Noise(double seconds, int sampleRate, int channels) {
    std::vector<int16_t> pcm(static_cast<std::size_t>(seconds * sampleRate) *
                             static_cast<std::size_t>(channels));
    uint32_t x = 1;
    for (auto& s : pcm) s = static_cast<int16_t>((x = x * 1664525u + 1013904223u) >> 16);
    return pe::AudioClip::FromPcm16("noise", channels, sampleRate, std::move(pcm));
}

// Frames of a world whose only work is the audio system updating `count` moving, positional, mixed sources.
void AudioFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    pe::HeadlessPlatform platform;
    pe::World world(platform);
    auto& audio =
        world.AddService(std::make_unique<pe::AudioSystem>(std::make_unique<pe::NullAudioDevice>(count)));
    audio.mixer().ExposeVolume("SoundValue", -6);
    audio.mixer().ExposePitch("PitchSound");
    audio.mixer().AddGroup(
        {.name = "sound", .volumeParameter = "SoundValue", .pitchParameter = "PitchSound"});
    audio.mixer().AddGroup({.name = "animals", .parent = "sound"});
    const auto clip = Noise(2.0, 22050, 1);
    std::vector<pe::Object*> emitters;
    world.LoadSceneNow("bench", [&](pe::Scene& s) {
        s.Create("player").AddComponent<pe::AudioListener>();
        for (int i = 0; i < count; ++i) {
            auto& o = s.Create("animal");
            o.SetPosition(pe::Vec3(std::cos(i) * 50, 0, std::sin(i) * 50));
            auto& src = o.AddComponent<pe::AudioSource>();
            src.SetClip(clip);
            src.loop = true;
            src.spatialBlend = 1;
            src.outputGroup = "animals";
            emitters.push_back(&o);
        }
    });
    int frame = 0;
    for (auto _ : state) {
        // Every emitter moves, so every voice's gain and direction are worked out anew.
        ++frame;
        for (std::size_t i = 0; i < emitters.size(); ++i)
            emitters[i]->SetPosition(
                pe::Vec3(std::cos(i + frame * 0.01) * 50, 0, std::sin(i + frame * 0.01) * 50));
        world.Frame(1.0 / 60);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(AudioFrame)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void DecodeWav(benchmark::State& state) {
    const auto file = pe::EncodeWav(*Noise(1.0, 44100, 2));
    for (auto _ : state) benchmark::DoNotOptimize(pe::DecodeWav(file, "noise"));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
}
BENCHMARK(DecodeWav)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
