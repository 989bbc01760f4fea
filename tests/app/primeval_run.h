#pragma once
// Runs the primeval executable as a user would.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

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

}  // namespace app_test
