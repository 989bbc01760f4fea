// Two copies of the game on one data directory: the second is refused with a message that says why, and
// the first plays on.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "tests/app/primeval_run.h"

extern char** environ;

namespace {

using app_test::Primeval;
using app_test::TempDir;

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SecondCopy, IsRefusedWhileTheFirstKeepsRunning) {
    TempDir d;
    const std::string data = (d.path() / "data").string();
    const std::string log = (d.path() / "first.log").string();
    const std::string command =
        std::string("exec ") + PRIMEVAL_BINARY + " --headless --data-dir " + data + " > " + log + " 2>&1";
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    pid_t first = 0;
    ASSERT_EQ(posix_spawn(&first, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);

    // The first copy holds the lock once its process id is in the lock file.
    const auto lockFile = d.path() / "data" / "primeval.lock";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ReadAll(lockFile) != std::to_string(first) + "\n" && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(ReadAll(lockFile), std::to_string(first) + "\n") << ReadAll(log);

    auto second = Primeval("--headless --fixed-step --frames 10 --data-dir " + data);
    EXPECT_EQ(second.exitCode, 3) << second.output;
    EXPECT_NE(second.output.find("another copy of the game (process " + std::to_string(first) +
                                 ") is already running with the data directory " + data),
              std::string::npos)
        << second.output;

    int status = 0;
    EXPECT_EQ(waitpid(first, &status, WNOHANG), 0) << "the first copy plays on";
    kill(first, SIGTERM);
    ASSERT_EQ(waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "it quits cleanly when asked\n"
                                                               << ReadAll(log);

    // Once the first has gone, the directory is free again.
    EXPECT_EQ(Primeval("--headless --fixed-step --frames 10 --data-dir " + data).exitCode, 0);
}

}  // namespace
