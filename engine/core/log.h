#pragma once
// The engine log (every build) and the development log (development builds and --dev runs).
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace pe {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    bool development;  // written through the development log
    std::string text;
};

// Formats "{}" placeholders in order with operator<<; extra arguments are appended, missing ones left as
// "{}".
template <typename... Args>
std::string Fmt(std::string_view pattern, const Args&... args) {
    std::ostringstream out;
    std::size_t pos = 0;
    auto one = [&](const auto& value) {
        std::size_t at = pattern.find("{}", pos);
        if (at == std::string_view::npos) {
            out << pattern.substr(pos) << ' ' << value;
            pos = pattern.size();
            return;
        }
        out << pattern.substr(pos, at - pos) << value;
        pos = at + 2;
    };
    (one(args), ...);
    if (pos < pattern.size()) out << pattern.substr(pos);
    return out.str();
}

// Process-wide log. Lines go to stderr (unless quiet) and to every attached sink.
class Log {
  public:
    using Sink = std::function<void(const LogLine&)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, false, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, false, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, false, text); }

    // Development log: written only while development logging is on.
    static void DevInfo(std::string_view text) { Write(LogLevel::Info, true, text); }
    static void DevWarning(std::string_view text) { Write(LogLevel::Warning, true, text); }
    static void DevError(std::string_view text) { Write(LogLevel::Error, true, text); }

    static void SetDevelopment(bool on);
    static bool Development();
    // Quiet mode keeps stderr clean (tests); sinks still receive every line.
    static void SetQuiet(bool quiet);

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    static void Write(LogLevel level, bool development, std::string_view text);
};

// Collects log lines for as long as it lives; tests read them back.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    // Number of lines containing `fragment`.
    int Count(std::string_view fragment) const;
    bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
    void Clear() { lines_.clear(); }

  private:
    int id_;
    std::vector<LogLine> lines_;
};

}  // namespace pe
