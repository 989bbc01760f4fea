/*
 * Keeps typed resources and texts by path. Typed entries with a factory are built on first load
 * and kept until released, while texts are looked up afresh on each call, override directory
 * first. Entries added ready-made have no factory to rebuild them, so the release calls leave them
 * alone.
 */
#include "engine/core/resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace pe {

void Resources::AddText(const std::string& path, std::string text) { texts_[path] = std::move(text); }

std::optional<std::string> Resources::LoadText(const std::string& path) {
    if (!overrideDir_.empty()) {
        for (const char* ext : {"", ".xml", ".txt"}) {
            std::filesystem::path file = overrideDir_ / (path + ext);
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            std::ifstream in(file, std::ios::binary);
            std::ostringstream buf;
            buf << in.rdbuf();
            if (!in.bad()) return buf.str();
            Log::Warning(Fmt("resources: cannot read {}; using the built-in \"{}\"", file.string(), path));
        }
    }
    auto it = texts_.find(path);
    if (it == texts_.end()) return std::nullopt;
    return it->second;
}

// Looks at registered entries and texts only; files in the override directory do not count.
bool Resources::Exists(const std::string& path) const {
    return entries_.count(path) > 0 || texts_.count(path) > 0;
}

void Resources::Release(const std::string& path) {
    auto it = entries_.find(path);
    if (it != entries_.end() && it->second.factory) it->second.loaded.reset();
}

// A factory that returns null leaves the slot empty, so the next load calls it again.
std::shared_ptr<void> Resources::Materialise(Entry& e) {
    if (!e.loaded && e.factory) e.loaded = e.factory();
    return e.loaded;
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnused() {
    // A use count of 1 means only the registry holds it. This is one pass in path order, so a
    // resource held by a later entry stays until the next call.
    for (auto& [path, e] : entries_)
        if (e.factory && e.loaded && e.loaded.use_count() == 1) e.loaded.reset();
    auto op = std::make_shared<AsyncOperation>();
    op->progress = 1;
    op->isDone = true;
    return op;
}

int Resources::LoadedCount() const {
    int n = 0;
    for (const auto& [path, e] : entries_)
        if (e.loaded) ++n;
    return n;
}

}  // namespace pe
