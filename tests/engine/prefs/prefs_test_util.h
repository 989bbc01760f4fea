#pragma once
// Helpers for the store tests: a private folder per test, and raw file access for damage and inspection.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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

}  // namespace pe::testing
