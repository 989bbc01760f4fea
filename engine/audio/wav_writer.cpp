/*
 * Builds a WAV file in memory: a 44-byte header, then the samples. Numbers go through Put16 and
 * Put32, which emit the low byte first whatever the machine's own byte order, as RIFF requires.
 * The sizes are worked out before anything is written, because the header states them ahead of the
 * data.
 */
#include <algorithm>
#include <cstring>

#include "engine/audio/wav.h"

namespace pe {

namespace {
void Put16(std::vector<std::byte>& out, uint32_t v) {
    out.push_back(static_cast<std::byte>(v & 0xff));
    out.push_back(static_cast<std::byte>(v >> 8 & 0xff));
}
void Put32(std::vector<std::byte>& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}
void PutTag(std::vector<std::byte>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>(tag[i]));
}
}  // namespace

std::vector<std::byte> EncodeWav(const AudioClip& clip) {
    const bool isFloat = clip.format() == SampleFormat::Float32;
    const uint32_t bytesPerSample = isFloat ? 4 : 2;
    const uint32_t blockAlign = bytesPerSample * static_cast<uint32_t>(clip.channels());
    const auto dataBytes = static_cast<uint32_t>(clip.frames()) * blockAlign;
    std::vector<std::byte> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts the bytes after this field: 4 for the WAVE tag, 24 for the fmt chunk, 8 for the data
    // chunk's header, then the samples.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, isFloat ? 3 : 1);
    Put16(out, static_cast<uint32_t>(clip.channels()));
    Put32(out, static_cast<uint32_t>(clip.sampleRate()));
    // Bytes per second: 16-bit stereo at 44100 Hz has 4-byte frames, which gives 176400.
    Put32(out, static_cast<uint32_t>(clip.sampleRate()) * blockAlign);
    Put16(out, blockAlign);
    Put16(out, bytesPerSample * 8);
    PutTag(out, "data");
    Put32(out, dataBytes);
    if (clip.stream()) {
        // A streamed clip is written as it is made, a block at a time.
        std::vector<float> block(4096 * static_cast<std::size_t>(clip.channels()));
        for (int64_t at = 0; at < clip.frames(); at += 4096) {
            clip.Render(at, block);
            // The block stays full-sized, so the last round writes only the frames left: a
            // 5000-frame clip gives 4096, then 904.
            const auto frames = static_cast<std::size_t>(std::min<int64_t>(4096, clip.frames() - at));
            for (std::size_t i = 0; i < frames * static_cast<std::size_t>(clip.channels()); ++i) {
                uint32_t bits;
                std::memcpy(&bits, &block[i], 4);
                Put32(out, bits);
            }
        }
    } else if (isFloat) {
        for (float v : clip.pcmFloat()) {
            uint32_t bits;
            std::memcpy(&bits, &v, 4);
            Put32(out, bits);
        }
    } else {
        // The cast keeps the bit pattern: -2 becomes 0xfffe, written as fe ff.
        for (int16_t v : clip.pcm16()) Put16(out, static_cast<uint16_t>(v));
    }
    return out;
}

}  // namespace pe
