/*
 * Assembles WAV files byte by byte in memory and checks what the decoder, the encoder and the clip
 * factories accept, refuse and report. Put appends to a caller's buffer; Fmt and Extensible use it
 * to lay out a format payload, Chunk wraps a payload in an id and a size, and Riff joins chunks
 * behind the outer header. Tests pass the result to DecodeWav, check it as a bool, then read its
 * clip or its error text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/wav.h"
#include "engine/core/log.h"
#include "tests/engine/audio/audio_fixture.h"

namespace {

using Bytes = std::vector<std::byte>;

// Writes the low n bytes of v, least significant first: 0xFFFE with n = 2 gives FE FF. n must not
// exceed 4, since shifting a 32-bit value by 32 is undefined.
void Put(Bytes& b, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<std::byte>(v >> (8 * i) & 0xff));
}
// The terminating zero is not written, so a four-byte id needs its trailing space spelled out, as
// in "fmt ".
void Put(Bytes& b, const char* text) {
    for (const char* p = text; *p; ++p) b.push_back(static_cast<std::byte>(*p));
}
Bytes Raw(std::initializer_list<int> values) {
    Bytes b;
    for (int v : values) b.push_back(static_cast<std::byte>(v));
    return b;
}
// UINT32_MAX stands for the payload's real size. Passing another value makes the header lie while
// the payload stays as it is, which is how the truncation cases are made.
Bytes Chunk(const char* id, const Bytes& payload, uint32_t claimedSize = UINT32_MAX) {
    Bytes b;
    Put(b, id);
    Put(b, claimedSize == UINT32_MAX ? static_cast<uint32_t>(payload.size()) : claimedSize, 4);
    b.insert(b.end(), payload.begin(), payload.end());
    // Chunks start on even offsets. The pad byte is not counted in the size field: three payload
    // bytes are written with size 3 but take up four.
    if (payload.size() % 2) b.push_back(std::byte{0});
    return b;
}
Bytes Fmt(int tag, int channels, int rate, int bits, int blockAlign = -1) {
    Bytes b;
    Put(b, static_cast<uint32_t>(tag), 2);
    Put(b, static_cast<uint32_t>(channels), 2);
    Put(b, static_cast<uint32_t>(rate), 4);
    // -1 asks for the computed value. The division drops fractions, so 12-bit mono would give 12 /
    // 8 = 1; that case passes 2 itself to keep the block align plausible.
    const int align = blockAlign >= 0 ? blockAlign : channels * bits / 8;
    Put(b, static_cast<uint32_t>(rate * align), 4);
    Put(b, static_cast<uint32_t>(align), 2);
    Put(b, static_cast<uint32_t>(bits), 2);
    return b;
}
// The extensible form of a plain tag (1 PCM, 3 float); a bad GUID when `goodGuid` is false.
Bytes Extensible(int subTag, int channels, int rate, int bits, bool goodGuid = true) {
    Bytes b = Fmt(0xFFFE, channels, rate, bits);
    // Counts what follows this field: 2 + 4 + 2 + 14 = 22 bytes. With the 16 from Fmt and these 2,
    // the payload is 40 bytes.
    Put(b, 22, 2);                           // cbSize
    Put(b, static_cast<uint32_t>(bits), 2);  // valid bits
    Put(b, 0, 4);                            // channel mask
    Put(b, static_cast<uint32_t>(subTag), 2);
    for (int v : {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71})
        b.push_back(static_cast<std::byte>(goodGuid ? v : 0x42));
    return b;
}
Bytes Riff(std::initializer_list<Bytes> chunks, const char* type = "WAVE") {
    Bytes body;
    Put(body, type);
    for (const auto& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    Put(b, "RIFF");
    // The outer size covers the type and the chunks but not the eight bytes of "RIFF" and the size
    // itself.
    Put(b, static_cast<uint32_t>(body.size()), 4);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}
Bytes Float32(std::initializer_list<float> values) {
    Bytes b;
    for (float v : values) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        Put(b, bits, 4);
    }
    return b;
}

TEST(Wav, RoundTripsBothSampleFormats) {
    const auto mono16 = audiotest::Tone(0.05, "mono16", 8000, 1);
    std::vector<float> stereo(2 * 300);
    for (std::size_t i = 0; i < stereo.size(); ++i)
        stereo[i] = std::sin(0.01f * static_cast<float>(i)) * 0.9f;
    const pe::ClipRef stereoFloat = pe::AudioClip::FromFloat("stereoF", 2, 48000, stereo);
    for (const auto& clip : {mono16, stereoFloat}) {
        SCOPED_TRACE(clip->name());
        const auto back = pe::DecodeWav(pe::EncodeWav(*clip), "back");
        ASSERT_TRUE(back) << back.error;
        EXPECT_EQ(back.clip->format(), clip->format());
        EXPECT_EQ(back.clip->channels(), clip->channels());
        EXPECT_EQ(back.clip->sampleRate(), clip->sampleRate());
        ASSERT_EQ(back.clip->frames(), clip->frames());
        // Checks every 37th frame for exact equality, since encoding and decoding in the same
        // format must lose nothing.
        for (int64_t f = 0; f < clip->frames(); f += 37)
            for (int c = 0; c < clip->channels(); ++c) EXPECT_EQ(back.clip->Sample(f, c), clip->Sample(f, c));
    }
}

TEST(Wav, DecodesEveryPcmAndFloatWidth) {
    Bytes f64;
    for (double v : {0.25, -1.0}) {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        // Put takes 32 bits at most, so the low half goes first to keep the eight bytes
        // little-endian.
        Put(f64, static_cast<uint32_t>(bits), 4);
        Put(f64, static_cast<uint32_t>(bits >> 32), 4);
    }
    struct Case {
        const char* what;
        Bytes fmt;
        Bytes data;
        std::vector<float> samples;
        pe::SampleFormat format;
    };
    // Expected values are the stored integer over full scale. Eight-bit samples are unsigned
    // around 0x80, so 0xC0 gives (192 - 128) / 128 = 0.5; the wider ones are signed, so bytes 00
    // 00 C0 give -4194304 / 8388608 = -0.5. PCM up to 16 bits comes back as Int16, wider PCM and
    // floats as Float32.
    const std::vector<Case> cases = {
        {"8-bit", Fmt(1, 1, 8000, 8), Raw({0x80, 0xC0, 0x00}), {0, 0.5f, -1}, pe::SampleFormat::Int16},
        {"16-bit", Fmt(1, 1, 8000, 16), Raw({0x00, 0x40, 0x00, 0x80}), {0.5f, -1}, pe::SampleFormat::Int16},
        {"24-bit",
         Fmt(1, 1, 8000, 24),
         Raw({0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}),
         {0.5f, -0.5f},
         pe::SampleFormat::Float32},
        {"32-bit",
         Fmt(1, 1, 8000, 32),
         Raw({0, 0, 0, 0x40, 0, 0, 0, 0x80}),
         {0.5f, -1},
         pe::SampleFormat::Float32},
        {"float64", Fmt(3, 1, 8000, 64), f64, {0.25f, -1}, pe::SampleFormat::Float32},
        {"float32, not-a-number silenced",
         Fmt(3, 1, 8000, 32),
         Float32({0.75f, NAN, INFINITY}),
         {0.75f, 0, 0},
         pe::SampleFormat::Float32},
        {"extensible float stereo",
         Extensible(3, 2, 44100, 32),
         Float32({0.5f, -0.25f}),
         {0.5f, -0.25f},
         pe::SampleFormat::Float32},
        {"extensible PCM", Extensible(1, 1, 8000, 16), Raw({0x00, 0x40}), {0.5f}, pe::SampleFormat::Int16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An unknown chunk before the samples is skipped, as are odd-sized ones (padded).
        const auto load = pe::DecodeWav(
            Riff({Chunk("LIST", Raw({1, 2, 3})), Chunk("fmt ", c.fmt), Chunk("data", c.data)}), "x");
        ASSERT_TRUE(load) << load.error;
        EXPECT_EQ(load.clip->format(), c.format);
        ASSERT_EQ(load.clip->frames() * load.clip->channels(), static_cast<int64_t>(c.samples.size()));
        for (std::size_t i = 0; i < c.samples.size(); ++i)
            EXPECT_NEAR(load.clip->Sample(static_cast<int64_t>(i) / load.clip->channels(),
                                          static_cast<int>(i) % load.clip->channels()),
                        c.samples[i], 1e-6)
                << "sample " << i;
    }
}

TEST(Wav, RefusesBadFilesSayingWhy) {
    const Bytes fmt = Chunk("fmt ", Fmt(1, 1, 8000, 16));
    const Bytes data = Chunk("data", Raw({1, 0, 2, 0}));
    Bytes rifx = Riff({fmt, data});
    std::memcpy(rifx.data(), "RIFX", 4);
    struct Case {
        const char* why;
        Bytes file;
    };
    // A file may break more than one rule, so the expected text pins which check answers: tag 2
    // with 4 bits also has block align 4 / 8 = 0, yet the tag must be named. The fmt size
    // 0xFFFFFFF0 is so near 2^32 that adding an offset in 32 bits could wrap and look small.
    const std::vector<Case> cases = {
        {"too short", Raw({'R', 'I', 'F', 'F'})},
        {"big-endian", rifx},
        {"not a RIFF file", Bytes(64, std::byte{'x'})},
        {"type 'AVI ', not WAVE", Riff({fmt, data}, "AVI ")},
        {"no fmt chunk", Riff({data})},
        {"no data chunk", Riff({fmt})},
        {"needs at least 16", Riff({Chunk("fmt ", Raw({1, 0, 1, 0})), data})},
        {"format tag 2", Riff({Chunk("fmt ", Fmt(2, 1, 8000, 4)), data})},
        {"12-bit PCM", Riff({Chunk("fmt ", Fmt(1, 1, 8000, 12, 2)), data})},
        {"16-bit float", Riff({Chunk("fmt ", Fmt(3, 1, 8000, 16)), data})},
        {"0 channels", Riff({Chunk("fmt ", Fmt(1, 0, 8000, 16)), data})},
        {"6 channels", Riff({Chunk("fmt ", Fmt(1, 6, 8000, 16)), data})},
        {"sample rate 0", Riff({Chunk("fmt ", Fmt(1, 1, 0, 16)), data})},
        {"block align 3", Riff({Chunk("fmt ", Fmt(1, 1, 8000, 16, 3)), data})},
        {"sub-format", Riff({Chunk("fmt ", Extensible(3, 1, 8000, 32, false)), data})},
        {"needs 40", Riff({Chunk("fmt ", Fmt(0xFFFE, 1, 8000, 16)), data})},
        {"truncated: the data chunk claims 4000", Riff({fmt, Chunk("data", Raw({1, 0}), 4000)})},
        {"truncated: the fmt chunk", Riff({Chunk("fmt ", Fmt(1, 1, 8000, 16), 0xFFFFFFF0u)})},
        {"not a whole number of 4-byte frames",
         Riff({Chunk("fmt ", Fmt(1, 2, 8000, 16)), Chunk("data", Raw({1, 0, 2, 0, 3, 0}))})},
        {"empty", Riff({fmt, Chunk("data", {})})},
    };
    for (const auto& c : cases) {
        const auto load = pe::DecodeWav(c.file, "bad");
        EXPECT_FALSE(load) << c.why;
        EXPECT_NE(load.error.find(c.why), std::string::npos)
            << "expected '" << c.why << "', got: " << load.error;
    }
}

TEST(Wav, HostileBytesNeverReadOutOfBounds) {
    // Run under the sanitizers, this is where an overread would show.
    const Bytes good = pe::EncodeWav(*audiotest::Tone(0.01, "t", 8000, 2));
    // n stops one short of the full size, so each cut is a proper prefix, from the empty file to
    // one missing its last byte.
    for (std::size_t n = 0; n < good.size(); ++n) {
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        const auto load = pe::DecodeWav(cut, "cut");
        EXPECT_FALSE(load) << "a file cut at " << n << " bytes of " << good.size() << " loaded";
    }
    std::mt19937 rng(7);
    int loaded = 0;
    for (int round = 0; round < 4000; ++round) {
        Bytes bad = good;
        const int flips = 1 + static_cast<int>(rng() % 4);
        for (int i = 0; i < flips; ++i) {
            // Mostly the header, where the sizes and the format live.
            const std::size_t at = rng() % 2 ? rng() % 48 : rng() % bad.size();
            bad[at] = static_cast<std::byte>(rng());
        }
        const auto load = pe::DecodeWav(bad, "flipped");
        if (!load) {
            EXPECT_FALSE(load.error.empty());
            continue;
        }
        // Without this count the loop would also pass if the decoder refused everything.
        ++loaded;
        const auto& clip = *load.clip;
        EXPECT_TRUE(clip.channels() == 1 || clip.channels() == 2);
        EXPECT_GT(clip.sampleRate(), 0);
        // A sample takes at least one byte in the file, so a larger count would mean a size field
        // was believed over the data. The read after it needs at least one frame, which holds
        // because empty data is refused.
        EXPECT_LE(clip.frames() * clip.channels(), static_cast<int64_t>(bad.size()));
        (void)clip.Sample(clip.frames() - 1, clip.channels() - 1);
    }
    EXPECT_GT(loaded, 0) << "harmless flips (in the samples) still load";
}

TEST(Wav, LoadsFilesAndNamesThePathOnFailure) {
    const auto dir = std::filesystem::temp_directory_path() / ("pe_wav_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto path = dir / "roar.wav";
    const Bytes bytes = pe::EncodeWav(*audiotest::Tone(0.1));
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read back.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const auto load = pe::LoadWavFile(path);
    ASSERT_TRUE(load) << load.error;
    EXPECT_EQ(load.clip->name(), "roar");
    EXPECT_EQ(load.clip->frames(), 800);

    const auto missing = pe::LoadWavFile(dir / "none.wav");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find((dir / "none.wav").string()), std::string::npos) << missing.error;

    std::ofstream(dir / "text.wav") << "hello";
    const auto text = pe::LoadWavFile(dir / "text.wav");
    EXPECT_NE(text.error.find("text.wav: 5 bytes is too short"), std::string::npos) << text.error;
    std::filesystem::remove_all(dir);
}

TEST(AudioClip, RefusesImpossibleShapes) {
    pe::LogCapture log;
    // Six samples divide evenly by three channels, so it is the channel count that is refused; the
    // float call fails on 5 samples over 2 channels.
    EXPECT_EQ(pe::AudioClip::FromPcm16("x", 3, 8000, std::vector<int16_t>(6)), nullptr);
    EXPECT_EQ(pe::AudioClip::FromPcm16("x", 1, 0, std::vector<int16_t>(6)), nullptr);
    EXPECT_EQ(pe::AudioClip::FromFloat("x", 2, 8000, std::vector<float>(5)), nullptr);
    EXPECT_EQ(log.Count("is not made"), 3);
    const auto ok = pe::AudioClip::FromFloat("ok", 2, 8000, std::vector<float>(8000));
    ASSERT_NE(ok, nullptr);
    // 8000 values over 2 channels are 4000 frames, and 4000 / 8000 Hz is half a second.
    EXPECT_DOUBLE_EQ(ok->length(), 0.5);
    EXPECT_NE(ok->id(), audiotest::Tone(0.1)->id());
}

}  // namespace
