// Arbitrary bytes as the file store's file. Opening must never crash whatever it finds, and what the store
// then holds must survive being saved: under its own name and, copied key by key, under another one.
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/core/prefs.h"

namespace {
namespace fs = std::filesystem;

// A scratch folder for this process, in memory where the system has one, so fsync costs nothing.
class Scratch {
  public:
    Scratch() {
        fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "primeval-file-store-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) abort();
        path_ = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // Empties the folder and returns it.
    const fs::path& Fresh() {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(path_, ec)) fs::remove_all(entry.path(), ec);
        return path_;
    }

  private:
    fs::path path_;
};

// Keys worth asking about: a few fixed ones and every key the input names in a section, if it parses.
std::set<std::string> KeysToRead(const uint8_t* data, size_t size) {
    std::set<std::string> keys = {"", "3", "a", "Level_unlocked_1"};
    nlohmann::json document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (!document.is_object()) return keys;
    for (const auto& [section, entries] : document.items()) {
        if (!entries.is_object()) continue;
        for (const auto& [key, value] : entries.items()) {
            if (keys.size() >= 64) return keys;
            keys.insert(key);
        }
    }
    return keys;
}

bool SameFloat(std::optional<float> a, std::optional<float> b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    if (std::isnan(*a) || std::isnan(*b)) return std::isnan(*a) && std::isnan(*b);
    return std::memcmp(&*a, &*b, sizeof(float)) == 0;
}

bool SameValues(const pe::PreferenceStore& a, const pe::PreferenceStore& b, const std::string& key) {
    return a.FindInt(key) == b.FindInt(key) && SameFloat(a.FindFloat(key), b.FindFloat(key)) &&
           a.FindString(key) == b.FindString(key) && a.KindsOf(key) == b.KindsOf(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Scratch scratch;
    pe::Log::SetQuiet(true);
    const fs::path& dir = scratch.Fresh();
    const fs::path input = dir / "prefs.json";
    const fs::path copy = dir / "copy" / "prefs.json";
    {
        std::ofstream out(input, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    const std::set<std::string> keys = KeysToRead(data, size);
    auto store = pe::OpenFileStore(input);
    auto copied = pe::OpenFileStore(copy);
    for (const std::string& key : keys) {
        if (auto value = store->FindInt(key)) copied->SetInt(key, *value);
        if (auto value = store->FindFloat(key)) copied->SetFloat(key, *value);
        if (auto value = store->FindString(key)) copied->SetString(key, *value);
    }
    store->Save();
    copied->Save();

    // Whatever was loaded, a file this store wrote must open cleanly and hold the same values.
    pe::LogCapture log;
    auto reopened = pe::OpenFileStore(input);
    auto reopenedCopy = pe::OpenFileStore(copy);
    for (const auto& line : log.Lines())
        if (line.level == pe::LogLevel::Error) __builtin_trap();
    for (const std::string& key : keys) {
        if (!SameValues(*store, *reopened, key)) __builtin_trap();
        if (!SameValues(*store, *reopenedCopy, key)) __builtin_trap();
    }
    return 0;
}
