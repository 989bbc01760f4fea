#pragma once
// The resource registry, keyed by path ("Prefabs/Props/Crate", "Sounds/click", "loc").
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/routine.h"

namespace pe {

struct Time;

class Resources {
  public:
    Resources() = default;

    // Registers a resource made on first load by `factory` and released again by UnloadUnused.
    template <typename T>
    void Register(const std::string& path, std::function<std::shared_ptr<T>()> factory) {
        entries_.insert_or_assign(
            path, Entry{std::type_index(typeid(T)),
                        [f = std::move(factory)] { return std::static_pointer_cast<void>(f()); }, nullptr});
    }
    // Registers an already made resource; UnloadUnused never drops it.
    template <typename T>
    void Add(const std::string& path, std::shared_ptr<T> value) {
        entries_.insert_or_assign(
            path, Entry{std::type_index(typeid(T)), nullptr, std::static_pointer_cast<void>(value)});
    }
    // Registers a text resource (an override directory, when set, wins over it).
    void AddText(const std::string& path, std::string text);

    // The resource at `path` of type T, or nullptr when there is none or it has another type.
    template <typename T>
    std::shared_ptr<T> Load(const std::string& path) {
        auto it = entries_.find(path);
        if (it == entries_.end() || it->second.type != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(Materialise(it->second));
    }
    // Every resource of type T under `folder` (sub-folders included), ordered by path.
    template <typename T>
    std::vector<std::pair<std::string, std::shared_ptr<T>>> LoadAll(const std::string& folder) {
        std::vector<std::pair<std::string, std::shared_ptr<T>>> out;
        std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
        for (auto it = entries_.lower_bound(prefix); it != entries_.end(); ++it) {
            if (it->first.compare(0, prefix.size(), prefix) != 0) break;
            if (it->second.type == std::type_index(typeid(T)))
                out.emplace_back(it->first, std::static_pointer_cast<T>(Materialise(it->second)));
        }
        return out;
    }
    // A text resource: from the override directory ("<dir>/<path>", "<dir>/<path>.xml" or ".txt") if one
    // is set and holds it, else the registered text.
    std::optional<std::string> LoadText(const std::string& path);

    bool Exists(const std::string& path) const;
    // Drops the loaded copy of one resource (made again on the next load).
    void Release(const std::string& path);
    // Releases every factory-made resource that nothing outside the registry holds. The release happens
    // here, so the returned operation is already done.
    std::shared_ptr<AsyncOperation> UnloadUnused();
    int LoadedCount() const;

    void SetOverrideDirectory(std::filesystem::path dir) { overrideDir_ = std::move(dir); }
    const std::filesystem::path& overrideDirectory() const { return overrideDir_; }

  private:
    struct Entry {
        std::type_index type;
        std::function<std::shared_ptr<void>()> factory;
        std::shared_ptr<void> loaded;
    };
    std::shared_ptr<void> Materialise(Entry& e);

    std::map<std::string, Entry> entries_;
    std::map<std::string, std::string> texts_;
    std::filesystem::path overrideDir_;
};

}  // namespace pe
