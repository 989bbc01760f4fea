/*
 * Sends each log line to stderr and to the attached sinks, all through one process-wide state.
 * Write is the single way in; development lines stop there at once unless development logging is
 * on. LogCapture is a sink with the lifetime of an object.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace pe {
namespace {

struct LogState {
    std::mutex mutex;
    bool development = false;
    bool quiet = false;
    int nextId = 1;
    std::map<int, Log::Sink> sinks;
};

// Built on first use, so logging works even from another file's static initialisers.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::SetDevelopment(bool on) { State().development = on; }
bool Log::Development() { return State().development; }
void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Log::Write(LogLevel level, bool development, std::string_view text) {
    auto& s = State();
    if (development && !s.development) return;
    LogLine line{level, development, std::string(text)};
    // Sinks run on a copy with the mutex released, so a sink may itself log or attach and detach
    // sinks without deadlock.
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        sinks = s.sinks;
    }
    if (!s.quiet) {
        std::fprintf(stderr, "[%s%s] %s\n", development ? "dev " : "", LevelName(level), line.text.c_str());
    }
    for (auto& [id, sink] : sinks) sink(line);
}

LogCapture::LogCapture() {
    // The sink holds this, so the object must stay at its address and the destructor detaches it.
    id_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace pe
