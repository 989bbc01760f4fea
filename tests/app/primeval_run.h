#pragma once
// Runs the primeval executable as a user would.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace app_test {

namespace fs = std::filesystem;

struct Run {
    int exitCode;
    std::string output;  // stdout and stderr
};

inline Run Primeval(const std::string& args) {
    std::string cmd = std::string(PRIMEVAL_BINARY) + " " + args + " 2>&1";
    Run r{-1, {}};
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf;
    while (std::fgets(buf.data(), buf.size(), pipe)) r.output += buf.data();
    int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

using support::TempDir;

// The lines of `output` that start with `prefix` (a bot's report among the log lines).
inline std::vector<std::string> LinesStartingWith(const std::string& output, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(prefix)) lines.push_back(line);
    return lines;
}

// The mission table the game reads.
inline nlohmann::json MissionTable() {
    std::ifstream in(fs::path(PRIMEVAL_SOURCE_DIR) / "content/data/missions.json");
    return nlohmann::json::parse(in);
}

}  // namespace app_test
