#pragma once
// Key-value preference stores. Int, float and string values are kept apart: the same key may hold one
// value of each kind at once. Missing values read as the caller's default.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pe {

enum class PrefKind { Int, Float, String };

// One value of a batch written by PreferenceStore::WriteTogether.
struct PrefWrite {
    std::string key;
    PrefKind kind = PrefKind::Int;
    int32_t intValue = 0;
    float floatValue = 0;
    std::string stringValue;

    static PrefWrite Int(std::string key, int32_t value) {
        return {.key = std::move(key), .kind = PrefKind::Int, .intValue = value};
    }
    static PrefWrite Float(std::string key, float value) {
        return {.key = std::move(key), .kind = PrefKind::Float, .floatValue = value};
    }
    static PrefWrite String(std::string key, std::string value) {
        return {.key = std::move(key), .kind = PrefKind::String, .stringValue = std::move(value)};
    }
};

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

    // Writes every value of `writes` as one change: a crash at any moment leaves either all of them stored
    // or none. Returns true once all are durable (for the file store: once they are in memory, as for
    // its setters); false when the store could not write them, and then nothing changed, on disk or in
    // what reads return.
    virtual bool WriteTogether(const std::vector<PrefWrite>& writes);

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

    // False once this store cannot keep what is written: it runs in memory because its file could not be
    // opened, or a write or save failed to reach the disk (an unwritable or full directory). Play goes on;
    // the application tells the player.
    bool keepsChanges() const { return keepsChanges_; }
    void MarkChangesUnkept() { keepsChanges_ = false; }

  private:
    bool keepsChanges_ = true;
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
