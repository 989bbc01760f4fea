#pragma once
// Helpers for the store tests: a private folder per test, and raw file access for damage and inspection.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace pe::testing {

// A fresh folder under the system temp directory, removed with everything in it when the test ends.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "primeval-prefs-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        path_ = pattern;
        Log::SetQuiet(true);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Names of the entries directly in this folder, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Paths in this folder whose name starts with "<file name>.damaged-".
    std::vector<std::filesystem::path> AsideCopiesOf(const std::filesystem::path& file) const {
        std::string prefix = file.filename().string() + ".damaged-";
        std::vector<std::filesystem::path> found;
        for (const std::string& name : Entries())
            if (name.rfind(prefix, 0) == 0) found.push_back(path_ / name);
        return found;
    }

  private:
    std::filesystem::path path_;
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
