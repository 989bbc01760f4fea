// Process start to the first frames: `primeval --headless --frames 1` to its exit, and a real run in a
// window (SDL's offscreen driver on Mesa's software renderer) to the first frame on the screen (the
// loading screen) and to the first frame of the main menu, as the player starts the game. The window's
// times are read from the development log's "renderer: first frame of scene" lines; the run is then
// stopped as the desktop stops it (SIGTERM).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "primeval-bench-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(path); }
};

std::vector<char*> Argv(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

void StartToFirstHeadlessFrame(benchmark::State& state) {
    TempDir dir;
    std::vector<std::string> args = {PRIMEVAL_BINARY, "--headless",     "--fixed-step", "--frames", "1",
                                     "--data-dir",    dir.path.string()};
    auto argv = Argv(args);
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
}
BENCHMARK(StartToFirstHeadlessFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Seconds from the log line `from` (the spawn when empty) to the log line of the scene's first frame, or a
// negative number when the run ended without drawing it. `script`, when given, drives the run.
double SecondsToFirstFrameOf(const std::string& scene, const fs::path& dataDir, const std::string& from = {},
                             const fs::path& script = {}) {
    std::vector<std::string> args = {PRIMEVAL_BINARY, "--dev", "--data-dir", dataDir.string()};
    if (!script.empty()) {
        args.emplace_back("--script");
        args.emplace_back(script.string());
    }
    auto argv = Argv(args);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("SDL_VIDEODRIVER=", 0) != 0) env.emplace_back(*e);
    env.emplace_back("SDL_VIDEODRIVER=offscreen");
    auto envp = Argv(env);

    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return -1;
    }
    const std::string wanted = "renderer: first frame of scene \"" + scene + "\"";
    double seconds = -1;
    FILE* log = fdopen(out[0], "r");
    char line[4096];
    auto since = start;
    bool started = from.empty();
    while (std::fgets(line, sizeof line, log)) {
        if (!started && std::string(line).find(from) != std::string::npos) {
            since = Clock::now();
            started = true;
        }
        if (started && std::string(line).find(wanted) != std::string::npos) {
            seconds = std::chrono::duration<double>(Clock::now() - since).count();
            break;
        }
    }
    kill(pid, SIGTERM);
    while (std::fgets(line, sizeof line, log)) {
    }
    std::fclose(log);
    int status = 0;
    waitpid(pid, &status, 0);
    return seconds;
}

void StartInAWindow(benchmark::State& state, const std::string& scene) {
    TempDir dir;
    // The first run makes the data directory's stores and warms the caches, as a player's first start.
    if (SecondsToFirstFrameOf(scene, dir.path) < 0) {
        state.SkipWithError("no frame of that scene in an offscreen window");
        return;
    }
    for (auto _ : state) {
        const double s = SecondsToFirstFrameOf(scene, dir.path);
        if (s < 0) {
            state.SkipWithError("no frame of that scene in an offscreen window");
            break;
        }
        state.SetIterationTime(s);
    }
}

void StartToFirstWindowFrame(benchmark::State& state) { StartInAWindow(state, "loading"); }
void StartToFirstMainMenuFrame(benchmark::State& state) { StartInAWindow(state, "menu"); }
BENCHMARK(StartToFirstWindowFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// The title's Play, clicked through the pointer, to the first drawn frame of the selection screen.
void TitlePlayToFirstSelectionFrame(benchmark::State& state) {
    TempDir dir;
    const fs::path script = dir.path / "play.txt";
    if (FILE* f = std::fopen(script.c_str(), "w")) {
        std::fputs("seconds 2\nexpect-scene menu\nclick PlayButton\nseconds 3\n", f);
        std::fclose(f);
    }
    for (auto _ : state) {
        const double s = SecondsToFirstFrameOf("Selection", dir.path / "data", "menu: play pressed", script);
        if (s < 0) {
            state.SkipWithError("no frame of the selection screen in an offscreen window");
            break;
        }
        state.SetIterationTime(s);
    }
}
BENCHMARK(TitlePlayToFirstSelectionFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(StartToFirstMainMenuFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
