#pragma once
// Helpers for the store tests: a private folder per test, and raw file access for damage and inspection.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

namespace pe::testing {

// A fresh folder per test (quietening the log, as the store tests want).
class TempDir : public support::TempDir {
  public:
    TempDir() : support::TempDir("primeval-prefs") { Log::SetQuiet(true); }

    const std::filesystem::path& Path() const { return path(); }

    // Paths in this folder whose name starts with "<file name>.damaged-".
    std::vector<std::filesystem::path> AsideCopiesOf(const std::filesystem::path& file) const {
        std::string prefix = file.filename().string() + ".damaged-";
        std::vector<std::filesystem::path> found;
        for (const std::string& name : Entries())
            if (name.rfind(prefix, 0) == 0) found.push_back(path() / name);
        return found;
    }
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Compares a file's bytes without printing them all when they differ.
inline ::testing::AssertionResult HasBytes(const std::filesystem::path& file, const std::string& expected) {
    std::string actual = ReadBytes(file);
    if (actual == expected) return ::testing::AssertionSuccess();
    size_t at =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first - actual.begin();
    return ::testing::AssertionFailure() << file << " holds " << actual.size() << " bytes, expected "
                                         << expected.size() << "; first difference at byte " << at;
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::vector<const LogLine*> ErrorLines(const LogCapture& capture) {
    std::vector<const LogLine*> errors;
    for (const LogLine& line : capture.Lines())
        if (line.level == LogLevel::Error) errors.push_back(&line);
    return errors;
}

// Runs `body` in a forked child and returns the text it produced ("ok" by convention when all went well).
inline std::string RunInChild(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::string result = body();
        ssize_t ignored = write(fds[1], result.data(), result.size());
        (void)ignored;
        _exit(0);
    }
    close(fds[1]);
    std::string result;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) result += " (child did not exit normally)";
    return result;
}

}  // namespace pe::testing
