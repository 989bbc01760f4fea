#pragma once
// The in-memory body the stores share: one map per kind, so a key may hold one value of each kind.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/prefs.h"

namespace pe {

struct PrefMaps {
    std::unordered_map<std::string, int32_t> ints;
    std::unordered_map<std::string, float> floats;
    std::unordered_map<std::string, std::string> strings;

    void EraseKey(const std::string& key) {
        ints.erase(key);
        floats.erase(key);
        strings.erase(key);
    }
    void Clear() {
        ints.clear();
        floats.clear();
        strings.clear();
    }
};

template <typename Map>
std::optional<typename Map::mapped_type> FindIn(const Map& map, const std::string& key) {
    auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

// Keeps everything in memory; Save() does nothing. The file store builds on it.
class MemoryStore : public PreferenceStore {
  public:
    void SetInt(const std::string& key, int32_t value) override { values_.ints[key] = value; }
    void SetFloat(const std::string& key, float value) override { values_.floats[key] = value; }
    void SetString(const std::string& key, const std::string& value) override {
        values_.strings[key] = value;
    }

    std::optional<int32_t> FindInt(const std::string& key) const override {
        return FindIn(values_.ints, key);
    }
    std::optional<float> FindFloat(const std::string& key) const override {
        return FindIn(values_.floats, key);
    }
    std::optional<std::string> FindString(const std::string& key) const override {
        return FindIn(values_.strings, key);
    }

    void DeleteKey(const std::string& key) override { values_.EraseKey(key); }
    void DeleteAll() override { values_.Clear(); }
    void Save() override {}

  protected:
    PrefMaps values_;
};

}  // namespace pe
