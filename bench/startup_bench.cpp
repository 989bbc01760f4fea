// Process start to the first headless frame: the whole `primeval --headless --frames 1` run.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

void StartToFirstHeadlessFrame(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "primeval-bench-XXXXXX").string();
    std::string dir = mkdtemp(pattern.data());
    std::vector<std::string> args = {PRIMEVAL_BINARY, "--headless", "--fixed-step", "--frames", "1", "--data-dir", dir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start primeval");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("primeval failed");
            break;
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(StartToFirstHeadlessFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
