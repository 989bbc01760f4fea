#pragma once
// Key-value preference stores. Int, float and string values are kept apart: the same key may hold one
// value of each kind at once. Missing values read as the caller's default.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pe {

enum class PrefKind { Int, Float, String };

class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    virtual std::optional<int32_t> FindInt(const std::string& key) const = 0;
    virtual std::optional<float> FindFloat(const std::string& key) const = 0;
    virtual std::optional<std::string> FindString(const std::string& key) const = 0;

    int32_t GetInt(const std::string& key, int32_t fallback = 0) const {
        return FindInt(key).value_or(fallback);
    }
    float GetFloat(const std::string& key, float fallback = 0) const {
        return FindFloat(key).value_or(fallback);
    }
    std::string GetString(const std::string& key, const std::string& fallback = {}) const {
        return FindString(key).value_or(fallback);
    }

    // True when any kind of value is stored under `key`.
    bool HasKey(const std::string& key) const { return !KindsOf(key).empty(); }
    // The kinds stored under `key`, in the order Int, Float, String.
    std::vector<PrefKind> KindsOf(const std::string& key) const;

    // Removes every kind stored under `key`.
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Makes everything written so far durable. The preference store is durable after every write and
    // treats this as a no-op; the file store writes its file here and only here.
    virtual void Save() = 0;

    // Runs `writes` as one transaction: after a crash either all of its writes are stored or none is. False
    // (and nothing of it stored, the reads back to what they were) when a write or the commit failed. A
    // transaction begun inside another joins it. The in-memory and file stores simply run the writes.
    virtual bool RunTransaction(const std::function<void()>& writes) {
        writes();
        return true;
    }
};

// SQLite database; every setter returns only after the value is durable on disk. Opening a file that is
// not a readable store moves it aside (one log line naming both paths) and starts empty.
class SqlitePreferenceStore;
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& file);

// JSON file written only by Save(), through a temporary file, fsync and rename. A file that cannot be read
// is moved aside the same way.
std::unique_ptr<PreferenceStore> OpenFileStore(const std::filesystem::path& file);

// Plain in-memory store, for tests and tools.
std::unique_ptr<PreferenceStore> MakeMemoryStore();

// Moves a damaged store file aside to "<file>.damaged-<UTC time>" (never overwriting an earlier one) and
// returns the new path, or an empty path if the move failed.
std::filesystem::path MoveAside(const std::filesystem::path& file);

// The process's two stores, installed by the application (or a test) before any game code runs.
class Prefs {
  public:
    static void Install(PreferenceStore* preferences, PreferenceStore* fileStore);
    // The preference store (SQLite). Aborts with a clear message when nothing was installed.
    static PreferenceStore& Main();
    // The file-based store (JSON).
    static PreferenceStore& File();
    static bool Installed();
};

}  // namespace pe
