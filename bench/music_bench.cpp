// What the music costs: making each piece's samples a block at a time as a streamed voice asks for them
// (the share of one core is the time per second of music), and the memory all the pieces hold.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/sounds/music_library.h"
#include "content/sounds/music_score.h"

namespace {

// One second of music per iteration, in the blocks the OpenAL device queues: the time per iteration,
// over one second, is the share of a core the music takes while it plays (10 ms is 1 %).
void MusicSecond(benchmark::State& state) {
    const auto& piece = content::MusicTable()[static_cast<std::size_t>(state.range(0))];
    auto clip = content::MusicClip(piece.path);
    state.SetLabel(piece.path);
    constexpr int64_t kBlock = 4096;
    std::vector<float> block(2 * kBlock);
    int64_t at = 0;
    for (auto _ : state) {
        for (int64_t made = 0; made < clip->sampleRate(); made += kBlock) {
            if (at >= clip->frames()) at = 0;
            clip->Render(at, block);
            at += kBlock;
        }
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(MusicSecond)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The memory of every piece: its notes, plus the four blocks a playing voice keeps queued.
void MusicMemory(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& piece : content::MusicTable())
            benchmark::DoNotOptimize(content::MusicClip(piece.path));
    double bytes = 0;
    for (const auto& piece : content::MusicTable()) {
        auto clip = content::MusicClip(piece.path);
        const auto* score = dynamic_cast<const content::music::Score*>(clip->stream());
        bytes += static_cast<double>(score->noteCount() * sizeof(content::music::Note));
    }
    bytes += 4.0 * 4096 * 2 * sizeof(float);  // one playing voice's queue
    state.counters["music_bytes"] = bytes;
}
BENCHMARK(MusicMemory)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
