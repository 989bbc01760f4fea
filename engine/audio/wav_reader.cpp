/*
 * Turns WAV bytes into an audio clip or an error text. LoadWavFile reads a whole file into memory
 * and hands it to DecodeWav, which walks the chunks, has ReadFormat check the fmt chunk and
 * remembers where the data chunk lies. Only after the walk does DecodeSamples convert the samples,
 * relying on the checks already made and repeating none of them. Failures travel back as a
 * ClipLoad without a clip, not as exceptions of this code's own.
 */
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>

#include "engine/audio/wav.h"
#include "engine/core/log.h"

namespace pe {

namespace {

constexpr uint16_t kTagPcm = 1;
constexpr uint16_t kTagFloat = 3;
constexpr uint16_t kTagExtensible = 0xFFFE;
// Tail shared by every extensible sub-format GUID; the first two bytes carry the plain format tag.
constexpr std::array<uint8_t, 14> kGuidTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                               0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
constexpr int kMaxSampleRate = 1'000'000;
// Larger files are refused before reading, so a stray path cannot exhaust memory.
constexpr std::uintmax_t kMaxFileBytes = 1ull << 30;

// Assembled byte by byte, so the result is little-endian on any host and p needs no alignment. The
// caller must make sure that two bytes are readable.
uint16_t U16(const std::byte* p) {
    return static_cast<uint16_t>(std::to_integer<uint16_t>(p[0]) | std::to_integer<uint16_t>(p[1]) << 8);
}
uint32_t U32(const std::byte* p) {
    return std::to_integer<uint32_t>(p[0]) | std::to_integer<uint32_t>(p[1]) << 8 |
           std::to_integer<uint32_t>(p[2]) << 16 | std::to_integer<uint32_t>(p[3]) << 24;
}
// Compares exactly four bytes, so both p and the literal must have that many.
bool Is(const std::byte* p, std::string_view fourcc) { return std::memcmp(p, fourcc.data(), 4) == 0; }
// The bytes come straight from the file and end up in an error text, hence the '?' for anything
// outside printable ASCII.
std::string FourCc(const std::byte* p) {
    std::string s(reinterpret_cast<const char*>(p), 4);
    for (char& c : s)
        if (c < 0x20 || c > 0x7e) c = '?';
    return s;
}

// The fmt fields that decoding needs. Its values can be relied on only after ReadFormat has
// returned an empty text, because a failed call may leave it partly filled.
struct Format {
    uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    int bits = 0;
};

ClipLoad Fail(std::string why) { return ClipLoad{nullptr, std::move(why)}; }

// Reads the fmt chunk; returns an error text, empty when the format is one we decode.
std::string ReadFormat(std::span<const std::byte> body, Format& f) {
    if (body.size() < 16) return Fmt("fmt chunk is {} bytes, needs at least 16", body.size());
    const std::byte* p = body.data();
    f.tag = U16(p);
    f.channels = U16(p + 2);
    const uint32_t rate = U32(p + 4);
    f.blockAlign = U16(p + 12);
    f.bits = U16(p + 14);
    // The extensible form keeps the real format tag in the first two bytes of its sub-format GUID
    // at offset 24. Once the tail matches, that tag replaces the outer one, so the checks below
    // and DecodeSamples treat both forms alike.
    if (f.tag == kTagExtensible) {
        if (body.size() < 40) return Fmt("extensible fmt chunk is {} bytes, needs 40", body.size());
        if (std::memcmp(p + 26, kGuidTail.data(), kGuidTail.size()) != 0)
            return "extensible sub-format is not a known PCM or float format";
        f.tag = U16(p + 24);
    }
    if (f.tag != kTagPcm && f.tag != kTagFloat)
        return Fmt("format tag {} is compressed or unknown; only PCM and float are read", f.tag);
    if (f.tag == kTagPcm && f.bits != 8 && f.bits != 16 && f.bits != 24 && f.bits != 32)
        return Fmt("{}-bit PCM is not supported (8, 16, 24 or 32)", f.bits);
    if (f.tag == kTagFloat && f.bits != 32 && f.bits != 64)
        return Fmt("{}-bit float is not supported (32 or 64)", f.bits);
    if (f.channels != 1 && f.channels != 2) return Fmt("{} channels; clips are mono or stereo", f.channels);
    // Tested while still unsigned: a rate above the int range would otherwise turn negative in the
    // cast below.
    if (rate == 0 || rate > kMaxSampleRate) return Fmt("sample rate {} is out of range", rate);
    f.sampleRate = static_cast<int>(rate);
    // Two channels of 24 bits must give 6. As channels and bits are already limited, a match also
    // means blockAlign is at least 1, which DecodeWav needs before it takes a remainder by it.
    if (f.blockAlign != f.channels * f.bits / 8)
        return Fmt("block align {} does not match {} channels of {} bits", f.blockAlign, f.channels, f.bits);
    return {};
}

// NaN and infinities in a file become silence, so they cannot spread through later arithmetic on
// the samples.
float CleanFloat(double v) { return std::isfinite(v) ? static_cast<float>(v) : 0.0f; }

ClipLoad DecodeSamples(const Format& f, std::span<const std::byte> data, std::string name) {
    // Counts single samples, not frames: 12 bytes of 16-bit stereo give 6, left and right
    // interleaved. The division leaves no remainder because DecodeWav accepts whole frames only.
    const std::size_t count = data.size() / static_cast<std::size_t>(f.bits / 8);
    const std::byte* p = data.data();
    if (f.tag == kTagPcm && f.bits <= 16) {
        std::vector<int16_t> out(count);
        // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -32768, 128 becomes 0
        // and 255 becomes 32512. 16-bit samples are already signed and only need their bits
        // reinterpreted.
        for (std::size_t i = 0; i < count; ++i)
            out[i] = f.bits == 8 ? static_cast<int16_t>((std::to_integer<int>(p[i]) - 128) * 256)
                                 : static_cast<int16_t>(U16(p + 2 * i));
        return ClipLoad{AudioClip::FromPcm16(std::move(name), f.channels, f.sampleRate, std::move(out)), {}};
    }
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (f.tag == kTagPcm && f.bits == 24) {
            const std::byte* s = p + 3 * i;
            // Shift into the top of an int32 so the sign comes along.
            const auto v = static_cast<int32_t>(std::to_integer<uint32_t>(s[0]) << 8 |
                                                std::to_integer<uint32_t>(s[1]) << 16 |
                                                std::to_integer<uint32_t>(s[2]) << 24);
            // The bytes 00 00 40 become 0x40000000, which gives 0.5. Results run from -1 to just
            // under 1.
            out[i] = static_cast<float>(v / 2147483648.0);
        } else if (f.tag == kTagPcm) {
            // Dividing as double keeps all 32 bits until the one rounding to float, where the
            // largest value, 0x7FFFFFFF, becomes exactly 1.
            out[i] = static_cast<float>(static_cast<int32_t>(U32(p + 4 * i)) / 2147483648.0);
        } else if (f.bits == 32) {
            float v;
            // Copied rather than read through a float pointer, since a sample may start at any
            // address.
            std::memcpy(&v, p + 4 * i, 4);
            out[i] = CleanFloat(v);
        } else {
            // The low word comes first in the file; the high word is widened before the shift so
            // that its bits are not lost.
            const uint64_t bits = U32(p + 8 * i) | static_cast<uint64_t>(U32(p + 8 * i + 4)) << 32;
            double v;
            std::memcpy(&v, &bits, 8);
            out[i] = CleanFloat(v);
        }
    }
    return ClipLoad{AudioClip::FromFloat(std::move(name), f.channels, f.sampleRate, std::move(out)), {}};
}

}  // namespace

ClipLoad DecodeWav(std::span<const std::byte> bytes, std::string name) {
    // The header is the RIFF tag, a size and the WAVE tag. The size at offset 4 is not looked at,
    // so a file with a wrong total there can still decode.
    if (bytes.size() < 12) return Fail(Fmt("{} bytes is too short for a WAV header", bytes.size()));
    if (Is(bytes.data(), "RIFX")) return Fail("big-endian (RIFX) WAV files are not supported");
    if (!Is(bytes.data(), "RIFF")) return Fail("not a RIFF file");
    if (!Is(bytes.data() + 8, "WAVE"))
        return Fail(Fmt("RIFF file of type '{}', not WAVE", FourCc(bytes.data() + 8)));

    Format format;
    // Kept apart from the span, so that a missing data chunk and an empty one get different
    // errors.
    bool haveFormat = false;
    std::span<const std::byte> data;
    bool haveData = false;
    // Sizes are checked against what is left, never added up first, so a hostile size cannot wrap.
    std::size_t pos = 12;
    // pos never passes the end, because each body was checked to fit and a pad byte is skipped
    // only when present; the subtraction therefore cannot wrap. Fewer than 8 bytes left over
    // cannot hold a chunk header and are ignored.
    while (bytes.size() - pos >= 8) {
        const std::byte* header = bytes.data() + pos;
        const uint32_t size = U32(header + 4);
        const std::size_t left = bytes.size() - pos - 8;
        if (size > left) {
            if (Is(header, "data"))
                return Fail(Fmt("truncated: the data chunk claims {} bytes but {} remain", size, left));
            if (Is(header, "fmt "))
                return Fail(Fmt("truncated: the fmt chunk claims {} bytes but {} remain", size, left));
            break;  // a cut-off chunk we would skip anyway
        }
        const auto body = bytes.subspan(pos + 8, size);
        // The first chunk of each kind counts, and later duplicates are skipped like unknown
        // chunks. Either may come first, as decoding waits until the walk is over.
        if (Is(header, "fmt ") && !haveFormat) {
            if (auto why = ReadFormat(body, format); !why.empty()) return Fail(std::move(why));
            haveFormat = true;
        } else if (Is(header, "data") && !haveData) {
            data = body;
            haveData = true;
        }
        // Chunks are padded to an even size; the pad byte may be missing at the very end.
        pos += 8 + static_cast<std::size_t>(size);
        // A 5-byte chunk at 12 ends at 25, so the next header is looked for at 26.
        if ((size & 1) && pos < bytes.size()) ++pos;
    }
    if (!haveFormat) return Fail("no fmt chunk");
    if (!haveData) return Fail("no data chunk");
    if (data.empty()) return Fail("the data chunk is empty");
    if (data.size() % static_cast<std::size_t>(format.blockAlign) != 0)
        return Fail(Fmt("the data chunk holds {} bytes, not a whole number of {}-byte frames", data.size(),
                        format.blockAlign));
    return DecodeSamples(format, data, std::move(name));
}

ClipLoad LoadWavFile(const std::filesystem::path& path) {
    const std::string where = path.string();
    std::error_code ec;
    // The error_code overload reports a missing or unreadable file through ec instead of throwing.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return Fail(Fmt("{}: cannot read ({})", where, ec.message()));
    if (size > kMaxFileBytes)
        return Fail(Fmt("{}: {} bytes is larger than a sound file may be", where, size));
    std::ifstream in(path, std::ios::binary);
    std::vector<std::byte> bytes(static_cast<std::size_t>(size));
    // A read that comes up short also fails here, for example when the file shrank after its size
    // was taken.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return Fail(Fmt("{}: cannot read", where));
    ClipLoad load = DecodeWav(bytes, path.stem().string());
    // DecodeWav knows nothing of the path, so it is put in front of the reason here.
    if (!load) load.error = Fmt("{}: {}", where, load.error);
    return load;
}

}  // namespace pe
