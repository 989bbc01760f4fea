// Clips made on demand by a stream: the same samples however they are asked for, played and sought like
// stored ones, and written out whole.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/audio/audio_fixture.h"

namespace {

// A stereo ramp whose every sample says where it is: frame f gives (f, -f) / 1e6.
class Ramp final : public pe::ClipStream {
  public:
    void Render(int64_t firstFrame, std::span<float> out) const override {
        ++calls;
        for (std::size_t i = 0; i < out.size() / 2; ++i) {
            const float f = static_cast<float>(firstFrame + static_cast<int64_t>(i)) / 1e6f;
            out[2 * i] = f;
            out[2 * i + 1] = -f;
        }
    }
    mutable int calls = 0;
};

TEST(StreamedClip, HoldsNoSamplesAndRendersAnyStretchTheSame) {
    auto ramp = std::make_shared<Ramp>();
    auto clip = pe::AudioClip::FromStream("ramp", 2, 8000, 1000, ramp);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->pcmFloat().empty());
    EXPECT_TRUE(clip->pcm16().empty());
    EXPECT_EQ(clip->format(), pe::SampleFormat::Float32);
    EXPECT_DOUBLE_EQ(clip->length(), 1000.0 / 8000);

    // A block that runs past the end is silence there; the stream is never asked beyond the clip.
    std::vector<float> tail(2 * 100, 7.0f);
    clip->Render(950, tail);
    EXPECT_FLOAT_EQ(tail[0], 950 / 1e6f);
    EXPECT_FLOAT_EQ(tail[2 * 49 + 1], -999 / 1e6f);
    EXPECT_FLOAT_EQ(tail[2 * 50], 0.0f);
    EXPECT_FLOAT_EQ(tail.back(), 0.0f);
    EXPECT_FLOAT_EQ(clip->Sample(123, 1), -123 / 1e6f);

    EXPECT_FALSE(pe::AudioClip::FromStream("none", 2, 8000, 10, nullptr));
    EXPECT_FALSE(pe::AudioClip::FromStream("three", 3, 8000, 10, ramp));
}

TEST(StreamedClip, PlaysSeeksAndEndsOnTheNullDeviceLikeAStoredClip) {
    audiotest::AudioWorld w;
    auto clip = pe::AudioClip::FromStream("ramp", 2, 8000, 8000, std::make_shared<Ramp>());
    auto& source = w.Source(clip);
    source.Play();
    w.Run(0.5);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5, 0.05);
    source.SetTime(0.9);
    w.Run(0.2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(w.null->started().back(), "ramp");
}

TEST(StreamedClip, WritesAWaveFileOfEveryFrame) {
    auto clip = pe::AudioClip::FromStream("ramp", 2, 8000, 10000, std::make_shared<Ramp>());
    const auto bytes = pe::EncodeWav(*clip);
    const auto back = pe::DecodeWav(bytes, "ramp.wav");
    ASSERT_TRUE(back) << back.error;
    ASSERT_EQ(back.clip->frames(), 10000);
    EXPECT_FLOAT_EQ(back.clip->Sample(9999, 0), 9999 / 1e6f);
    EXPECT_FLOAT_EQ(back.clip->Sample(4097, 1), -4097 / 1e6f);
}

}  // namespace
