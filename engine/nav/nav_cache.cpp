/*
 * Saves a navigation tile set to a file and loads it back, refusing any file that does not check
 * out. A file is a magic tag, a version, the input hash, the grid fields, the tiles and last a
 * checksum over everything before it. The writer collects all of this in memory before touching
 * the disk; the reader loads the whole file and checks tag, checksum, version and hash in that
 * order before it parses tiles. Both sides must keep the same field order and widths. Pruning
 * works on the same directory, by file extension and write time.
 */
#include "engine/nav/nav_cache.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/nav/nav_hash.h"

namespace pe::nav {
namespace {

namespace fs = std::filesystem;

constexpr std::array<char, 8> kMagic = {'P', 'E', 'N', 'A', 'V', 'M', 'S', 'H'};
// Raise this when the fields or their order change: files with another version are then turned
// away instead of being misread.
constexpr uint32_t kFileVersion = 1;
constexpr const char* kExtension = ".nav";

class Writer {
  public:
    template <typename T>
    void Put(T v) {
        // Copies the value's raw bytes in the machine's own byte order, so the width of T is part
        // of the file format. That is why callers cast to fixed-width types.
        const auto* p = reinterpret_cast<const uint8_t*>(&v);
        bytes.insert(bytes.end(), p, p + sizeof v);
    }
    void PutBytes(const std::vector<uint8_t>& b) { bytes.insert(bytes.end(), b.begin(), b.end()); }
    std::vector<uint8_t> bytes;
};

// Reads fields in order; any read past the end fails for good, so the caller checks once at the end.
class Reader {
  public:
    Reader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    template <typename T>
    T Get() {
        T v{};
        // A failed read gives zero, which looks like a real value; only ok() tells them apart.
        if (!Take(sizeof v)) return v;
        // Take() has already moved pos_ past the field, hence the step back. Tile data of any
        // length can precede a field, so it may be unaligned and is copied, not cast.
        std::memcpy(&v, data_ + pos_ - sizeof v, sizeof v);
        return v;
    }
    bool GetBytes(std::vector<uint8_t>& out, uint32_t n) {
        if (!Take(n)) return false;
        out.assign(data_ + pos_ - n, data_ + pos_);
        return true;
    }
    bool ok() const { return ok_; }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return size_ - pos_; }

  private:
    bool Take(std::size_t n) {
        // pos_ never exceeds size_, so the subtraction cannot wrap, whereas pos_ + n could. With
        // 10 bytes and pos_ at 8, a 4-byte read fails since 4 > 2, and ok_ stays false from then
        // on.
        if (!ok_ || n > size_ - pos_) return ok_ = false;
        pos_ += n;
        return true;
    }
    const uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

uint64_t Checksum(const uint8_t* data, std::size_t size) {
    ContentHash h;
    h.AddBytes(data, size);
    return h.value();
}

}  // namespace

std::string CacheFilePath(const std::string& directory, uint64_t hash) {
    char name[32];
    // Zero-padded to 16 digits, so names have one length: hash 0x1f gives 000000000000001f.nav, 20
    // characters, well within the buffer.
    std::snprintf(name, sizeof name, "%016llx%s", static_cast<unsigned long long>(hash), kExtension);
    return (fs::path(directory) / name).string();
}

std::optional<NavTileSet> ReadCacheFile(const std::string& path, uint64_t hash, std::string& error) {
    error.clear();
    // Opened at the end so that tellg() gives the file's size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        std::error_code ec;
        // A missing file is the ordinary first-run case and leaves `error` empty; only a file that
        // exists but will not open is reported.
        if (fs::exists(path, ec)) error = "cannot open it";
        return std::nullopt;
    }
    const std::streamoff size = in.tellg();
    std::vector<uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    in.seekg(0);
    if (size < 0 ||
        !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        error = "cannot read it";
        return std::nullopt;
    }
    const std::size_t headerSize = kMagic.size();
    // Tag and checksum take 8 bytes each, so anything under 16 bytes stops here. This also keeps
    // the bodyEnd subtraction from wrapping, and catches an empty file, which reads without error.
    if (bytes.size() < headerSize + sizeof(uint64_t) ||
        std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) {
        error = "it is not a navigation cache file";
        return std::nullopt;
    }
    const std::size_t bodyEnd = bytes.size() - sizeof(uint64_t);
    uint64_t stored = 0;
    std::memcpy(&stored, bytes.data() + bodyEnd, sizeof stored);
    if (stored != Checksum(bytes.data(), bodyEnd)) {
        error = "its checksum does not match (a cut-off or damaged file)";
        return std::nullopt;
    }
    Reader r(bytes.data() + headerSize, bodyEnd - headerSize);
    const auto version = r.Get<uint32_t>();
    const auto fileHash = r.Get<uint64_t>();
    if (!r.ok() || version != kFileVersion) {
        error = Fmt("it has format version {}, not {}", version, kFileVersion);
        return std::nullopt;
    }
    if (fileHash != hash) {
        error = "it was written for other inputs";
        return std::nullopt;
    }
    NavTileSet set;
    set.origin.x = r.Get<float>();
    set.origin.y = r.Get<float>();
    set.origin.z = r.Get<float>();
    set.tilesX = r.Get<int32_t>();
    set.tilesZ = r.Get<int32_t>();
    const auto count = r.Get<uint32_t>();
    // Every tile takes at least its fixed fields, so a count beyond that is damage, not a size to reserve.
    if (!r.ok() || count > r.remaining() / 20) {
        error = "its tile table is damaged";
        return std::nullopt;
    }
    set.tiles.resize(count);
    for (NavTile& t : set.tiles) {
        t.x = r.Get<int32_t>();
        t.z = r.Get<int32_t>();
        t.layer = r.Get<int32_t>();
        const auto layerBytes = r.Get<uint32_t>();
        const auto meshBytes = r.Get<uint32_t>();
        // Lengths are checked against the bytes left before anything is allocated, so a damaged
        // length cannot ask for a huge buffer. Leaving the loop is enough, as the failure stays in
        // r.ok() for the check below.
        if (!r.GetBytes(t.layerData, layerBytes) || !r.GetBytes(t.meshData, meshBytes)) break;
    }
    if (!r.ok() || r.remaining() != 0) {
        error = "its tiles are cut off or followed by stray bytes";
        return std::nullopt;
    }
    return set;
}

bool WriteCacheFile(const std::string& path, uint64_t hash, const NavTileSet& tiles, std::string& error) {
    Writer w;
    w.bytes.insert(w.bytes.end(), kMagic.begin(), kMagic.end());
    w.Put(kFileVersion);
    w.Put(hash);
    w.Put(tiles.origin.x);
    w.Put(tiles.origin.y);
    w.Put(tiles.origin.z);
    w.Put(static_cast<int32_t>(tiles.tilesX));
    w.Put(static_cast<int32_t>(tiles.tilesZ));
    w.Put(static_cast<uint32_t>(tiles.tiles.size()));
    for (const NavTile& t : tiles.tiles) {
        w.Put(static_cast<int32_t>(t.x));
        w.Put(static_cast<int32_t>(t.z));
        w.Put(static_cast<int32_t>(t.layer));
        w.Put(static_cast<uint32_t>(t.layerData.size()));
        w.Put(static_cast<uint32_t>(t.meshData.size()));
        w.PutBytes(t.layerData);
        w.PutBytes(t.meshData);
    }
    // The checksum is worked out before Put() appends it, so it covers the tag and all fields but
    // not itself, matching the range the reader checks.
    w.Put(Checksum(w.bytes.data(), w.bytes.size()));

    std::error_code ec;
    const fs::path target(path);
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
        error = Fmt("cannot create {} ({})", target.parent_path().string(), ec.message());
        return false;
    }
    // Beside the target, so the rename stays within one directory and need not cross file systems.
    const std::string temp = path + ".tmp";
    {
        // The inner scope closes the stream before the file is renamed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out)
            out.write(reinterpret_cast<const char*>(w.bytes.data()),
                      static_cast<std::streamsize>(w.bytes.size()));
        if (!out || !out.flush()) {
            error = Fmt("cannot write {} ({})", temp, std::strerror(errno));
            out.close();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        error = Fmt("cannot rename {} to {} ({})", temp, path, ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

void PruneCacheDirectory(const std::string& directory, int keep) {
    std::error_code ec;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    for (const auto& entry : fs::directory_iterator(directory, ec)) {
        // An unfinished file ends in .tmp, so it is neither counted nor removed here.
        if (!entry.is_regular_file(ec) || entry.path().extension() != kExtension) continue;
        files.emplace_back(entry.last_write_time(ec), entry.path());
    }
    if (static_cast<int>(files.size()) <= keep) return;
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Newest come first, so with 5 files and keep 3, indices 3 and 4 go. A negative keep counts as
    // 0 and removes them all.
    for (std::size_t i = static_cast<std::size_t>(std::max(keep, 0)); i < files.size(); ++i) {
        fs::remove(files[i].second, ec);
        if (!ec) Log::Info(Fmt("nav: removed old cache file {}", files[i].second.string()));
    }
}

}  // namespace pe::nav
