#include "engine/core/prefs.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/core/log.h"
#include "engine/core/memory_store.h"

namespace pe {
namespace fs = std::filesystem;

std::vector<PrefKind> PreferenceStore::KindsOf(const std::string& key) const {
    std::vector<PrefKind> kinds;
    if (FindInt(key)) kinds.push_back(PrefKind::Int);
    if (FindFloat(key)) kinds.push_back(PrefKind::Float);
    if (FindString(key)) kinds.push_back(PrefKind::String);
    return kinds;
}

// One transaction of the store (stores without transactions keep everything in memory until they save,
// so writing one value after the other is already all or nothing there).
bool PreferenceStore::WriteTogether(const std::vector<PrefWrite>& writes) {
    return RunTransaction([&] {
        for (const PrefWrite& w : writes) {
            switch (w.kind) {
                case PrefKind::Int:
                    SetInt(w.key, w.intValue);
                    break;
                case PrefKind::Float:
                    SetFloat(w.key, w.floatValue);
                    break;
                case PrefKind::String:
                    SetString(w.key, w.stringValue);
                    break;
            }
        }
    });
}

std::unique_ptr<PreferenceStore> MakeMemoryStore() { return std::make_unique<MemoryStore>(); }

fs::path MoveAside(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec))) return {};

    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    fs::path base = file;
    base += ".damaged-";
    base += stamp;

    // Only this process writes the data directory, so checking for a free name before the rename is enough.
    constexpr int kMaxSuffix = 10000;
    for (int suffix = 0; suffix < kMaxSuffix; ++suffix) {
        fs::path candidate = base;
        if (suffix > 0) {
            // Two appends rather than "-" + to_string: g++ 12 warns falsely on that temporary (-Wrestrict).
            candidate += "-";
            candidate += std::to_string(suffix);
        }
        // Anything but a clean "not found" (an existing entry, an unreadable folder) rules the name out.
        std::error_code statError;
        if (fs::symlink_status(candidate, statError).type() != fs::file_type::not_found) continue;
        fs::rename(file, candidate, ec);
        return ec ? fs::path{} : candidate;
    }
    return {};
}

namespace {
PreferenceStore* installedMain = nullptr;
PreferenceStore* installedFile = nullptr;

[[noreturn]] void AbortNotInstalled(const char* which) {
    std::string text = Fmt("Prefs::{}() called but no {} is installed; call Prefs::Install at start-up",
                           which, which == std::string_view("Main") ? "preference store" : "file store");
    Log::Error(text);
    std::fprintf(stderr, "%s\n", text.c_str());
    std::abort();
}
}  // namespace

void Prefs::Install(PreferenceStore* preferences, PreferenceStore* fileStore) {
    installedMain = preferences;
    installedFile = fileStore;
}

PreferenceStore& Prefs::Main() {
    if (!installedMain) AbortNotInstalled("Main");
    return *installedMain;
}

PreferenceStore& Prefs::File() {
    if (!installedFile) AbortNotInstalled("File");
    return *installedFile;
}

bool Prefs::Installed() { return installedMain && installedFile; }

}  // namespace pe
