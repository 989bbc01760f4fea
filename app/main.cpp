// primeval: the game. Headless, scripted and fixed-step runs use the same world as the window.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "app/bot/autoplay.h"
#include "app/bot/campaign.h"
#include "app/bot/zombies.h"
#include "app/runtime/runtime.h"
#include "app/runtime/script_runner.h"
#include "content/content.h"
#include "engine/app/sdl_platform.h"
#include "engine/core/data_lock.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"

namespace {

constexpr const char* kVersion = "0.1.0";
// Names the data and cache directories ($XDG_DATA_HOME/primeval, $XDG_CACHE_HOME/primeval).
constexpr const char* kProductName = "primeval";
constexpr const char* kWindowTitle = "Primeval Hunt";
// In the data directory, held while the game runs.
constexpr const char* kLockFile = "primeval.lock";

// Ends with the heading of the script commands on purpose: Parse prints the command table's own
// help right after this text, so a new command shows up in --help without an edit here.
constexpr const char* kHelp = R"(usage: primeval [options]

  --headless          run without a window (null renderer and audio)
  --frames N          run N frames, then quit
  --seed S            seed of the random source (default 1)
  --fixed-step        advance every frame by exactly 1/60 s, as fast as possible
  --data-dir DIR      where the saves live (default $XDG_DATA_HOME/primeval or ~/.local/share/primeval)
  --resources DIR     text resources in DIR replace the built-in ones (e.g. DIR/loc.xml)
  --script FILE       run the commands in FILE (see the README), then quit; exit 1 on a failed expectation
  --lang NAME         play in this language (English, German, French, Spanish, Russian, ...), not the
                      one of the locale environment
  --autoplay          a bot plays from the menus through the first mission, as a player would (keys, mouse
                      and buttons); one line per event; exit 0 on a win, 1 on a loss
  --autoplay zombies  the bot plays every zombie level in turn the same way; exit 0 once all are won
  --autoplay campaign the bot plays the tutorial and every mission of every hunting location from the
                      store it finds (a fresh one: the whole campaign); one line per mission; exit 0 when
                      every mission is won
  --scene NAME        start in this scene of the build list instead of "loading" (e.g. demo)
  --screenshot FILE   after the last frame, write what the window shows to FILE (PNG)
  --size WxH          window size in points (default 1280x720); headless, the screen's size in pixels
  --dev               development build: the development log is written
  --version           print the version and exit
  --help              print this help and exit

script commands (one a line; see the README):
)";

// A signal handler may do little more than store into a volatile sig_atomic_t, so the handler only
// sets this flag. The frame loop in main reads it before a frame and does the real work of
// stopping.
volatile std::sig_atomic_t gStopRequested = 0;
void OnSignal(int) { gStopRequested = 1; }

// What the command line asked for, with the defaults of a run without options. An empty string
// means the option was not given. zombies and campaign are set only together with autoplay, so a
// test of autoplay covers all three bots.
struct Options {
    bool headless = false;
    // Empty means no limit. 0 is a real value and runs no frame at all, which is why a plain
    // number would not do.
    std::optional<long> frames;
    uint64_t seed = 1;
    bool fixedStep = false;
    std::string dataDir;
    std::string resourcesDir;
    std::string script;
    std::string screenshot;
    std::string language;
    std::string scene;
    int width = 1280;
    int height = 720;
    bool dev = false;
    bool autoplay = false;
    bool zombies = false;   // --autoplay zombies
    bool campaign = false;  // --autoplay campaign
};

// Accepts the text only if all of it is one decimal number that fits a long, and leaves out alone
// otherwise. A sign is allowed, so "-5" passes here and the caller has to refuse it.
bool ParseLong(const char* text, long& out) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an ERANGE left from
    // earlier would make a good number fail.
    errno = 0;
    long v = std::strtol(text, &end, 10);
    // strtol stops at the first character it cannot use. For "12x" end points at the x, so *end is
    // not zero and the text is refused; the test of *text refuses an empty one.
    if (!*text || *end || errno == ERANGE) return false;
    out = v;
    return true;
}

// "WxH": two positive whole numbers of at most 16384.
bool ParseSize(const char* text, int& width, int& height) {
    std::string s = text;
    // The split is at the first x of either case. In "1280x720x2" the second part is "720x2",
    // which then fails the digit test.
    auto x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    std::string w = s.substr(0, x), h = s.substr(x + 1);
    // Digits only rules out signs and spaces, which std::stol would take. The limit of five digits
    // keeps the value far inside a long, so std::stol cannot throw.
    auto digits = [](const std::string& t) {
        return !t.empty() && t.size() <= 5 && t.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!digits(w) || !digits(h)) return false;
    long wv = std::stol(w), hv = std::stol(h);
    // Five digits still allow 99999, and "0" is all digits too, so the range needs its own test.
    if (wv <= 0 || hv <= 0 || wv > 16384 || hv > 16384) return false;
    // Both results are written only after every test has passed; a refused size leaves the
    // caller's values as they were.
    width = static_cast<int>(wv);
    height = static_cast<int>(hv);
    return true;
}

// Returns an exit code when the program should stop now.
std::optional<int> Parse(int argc, char** argv, Options& o) {
    // Options take effect from left to right: of a repeated value the last one counts, and --help
    // or --version ends the run before anything after it is looked at. "--help --bogus" exits with
    // 0, "--bogus --help" with 2.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the option's value, whatever it looks like, and moves i past
        // it so that the loop does not read it as an option. On null the message is already
        // printed and the caller only has to return 2.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "primeval: %s needs %s\n", a.c_str(), what);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            // The command table writes to a stream while the rest of the help goes through stdio,
            // so its text is collected first and then printed in its place after kHelp.
            std::ostringstream commands;
            runtime::ScriptCommands().PrintHelp(commands);
            std::fputs(kHelp, stdout);
            std::fputs(commands.str().c_str(), stdout);
            return 0;
        } else if (a == "--version") {
            std::printf("primeval %s\n", kVersion);
            return 0;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fixed-step") {
            o.fixedStep = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
            // The mode is optional, so the next argument is only peeked at and is consumed only
            // when it is one of the two known words. In "--autoplay --dev" the second word stays
            // for the next turn of the loop.
            if (i + 1 < argc && std::string(argv[i + 1]) == "zombies") {
                o.zombies = true;
                ++i;
            } else if (i + 1 < argc && std::string(argv[i + 1]) == "campaign") {
                o.campaign = true;
                ++i;
            }
        } else if (a == "--frames" || a == "--seed") {
            const char* v = value("a number");
            long n = 0;
            // The null test has to come first because ParseLong reads the text. The inner test of
            // v avoids a second message when value() has already reported that the number is
            // absent.
            if (!v || !ParseLong(v, n) || n < 0) {
                if (v)
                    std::fprintf(stderr, "primeval: %s needs a number of 0 or more, not \"%s\"\n", a.c_str(),
                                 v);
                return 2;
            }
            if (a == "--frames")
                o.frames = n;
            else
                o.seed = static_cast<uint64_t>(n);
        } else if (a == "--size") {
            const char* v = value("a size such as 1280x720");
            if (!v) return 2;
            if (!ParseSize(v, o.width, o.height)) {
                std::fprintf(
                    stderr,
                    "primeval: --size needs a width and a height in points such as 1280x720 (each 1 to "
                    "16384), not \"%s\"\n",
                    v);
                return 2;
            }
        } else if (a == "--scene") {
            const char* v = value("a scene name");
            if (!v) return 2;
            o.scene = v;
        } else if (a == "--lang") {
            const char* v = value("a language name");
            if (!v) return 2;
            o.language = v;
        } else if (a == "--data-dir" || a == "--resources" || a == "--script" || a == "--screenshot") {
            const char* v = value(a == "--script" || a == "--screenshot" ? "a file" : "a directory");
            // The conditional chain below yields the chosen member itself, not a copy, because all
            // four are strings of the same type; the assignment therefore lands in the Options.
            if (!v) return 2;
            (a == "--data-dir"    ? o.dataDir
             : a == "--resources" ? o.resourcesDir
             : a == "--script"    ? o.script
                                  : o.screenshot) = v;
        } else {
            std::fprintf(stderr, "primeval: unknown option \"%s\" (try --help)\n", a.c_str());
            return 2;
        }
    }
    // Checked after the loop so that the order of the two options does not matter. main runs
    // either a script or the frame loop that drives the bots, never both.
    if (o.autoplay && !o.script.empty()) {
        std::fprintf(stderr, "primeval: --autoplay and --script both want to play; give one of them\n");
        return 2;
    }
    return std::nullopt;
}

}  // namespace

// Exit codes set here: 2 for a bad command line or an unknown scene, 3 when the data directory is
// in use, 1 when only the screenshot failed. Otherwise the script or the bot decides, and a plain
// run gives 0.
int main(int argc, char** argv) {
    Options options;
    if (auto rc = Parse(argc, argv, options)) return *rc;

    // With the default action the process would end at once. Through the flag the frame loop ends
    // normally, and the screenshot, the bot's exit code and the runtime's Quit still follow.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    const std::filesystem::path dataDir = options.dataDir.empty()
                                              ? pe::DataDirectoryOf(pe::ReadUserEnvironment(), kProductName)
                                              : std::filesystem::path(options.dataDir);
    // The overload with an error code reports a failure instead of throwing. A directory that
    // already exists is not an error.
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    // Without a directory the stores keep progress in memory only, and the game says so on screen.
    if (ec)
        std::fprintf(stderr,
                     "primeval: cannot create the data directory %s (%s); progress will not be kept\n",
                     dataDir.c_str(), ec.message().c_str());
    // One copy of the game per save: a second would overwrite the first's progress with its own.
    pe::DataDirectoryLock lock(dataDir / kLockFile);
    // Only Busy stops the start. Any other state lets the game go on, so a directory that could
    // not be created does not keep the player out.
    if (lock.state() == pe::DataDirectoryLock::State::Busy) {
        const std::string holder = lock.detail().empty() ? "" : " (process " + lock.detail() + ")";
        std::fprintf(stderr,
                     "primeval: another copy of the game%s is already running with the data directory %s; "
                     "close it first, or give this one its own with --data-dir\n",
                     holder.c_str(), dataDir.c_str());
        return 3;
    }

    // From here on a null window means a headless run, whether it was asked for or no window could
    // be opened. Later code tests this pointer and not options.headless.
    std::unique_ptr<pe::SdlPlatform> window;
    if (!options.headless) {
        pe::WindowOptions w;
        w.title = kWindowTitle;
        w.platform.productName = kProductName;
        w.width = options.width;
        w.height = options.height;
        // A player's start: the game starts (its loading screen counts down) while the display and the GL
        // driver load, and draws from the first frame the window is there. Scripted, counted and
        // screenshot runs see the window from their first frame.
        const bool interactive = options.script.empty() && !options.frames && options.screenshot.empty();
        window = interactive ? pe::SdlPlatform::OpenInBackground(w) : pe::SdlPlatform::Open(w);
        if (!window) pe::Log::Warning("no window could be opened; running headless");
    }

    runtime::RuntimeOptions h;
    h.productName = kProductName;  // for the headless platform the runtime makes without a window
    h.dataDir = dataDir;
    h.resourcesDir = options.resourcesDir;
    h.seed = options.seed;
    h.development = options.dev;
    h.startScene = options.scene.empty() ? content::kStartScene : options.scene;
    // A plain pointer: the window keeps its owner here. It is declared before the runtime, so it
    // is destroyed after it, and the lock declared earlier still goes last.
    h.platform = window.get();
    h.soundOutput = window != nullptr;
    runtime::Runtime harness(h);
    // The name can only be checked once the runtime has set up its start scene: another active
    // scene than the one asked for means the name was not found. This ends the run before the
    // first frame.
    if (!options.scene.empty() && harness.world().activeScene().name() != options.scene) {
        std::fprintf(stderr, "primeval: there is no scene \"%s\" in the build list\n", options.scene.c_str());
        return 2;
    }
    if (!options.language.empty()) harness.platform().SetSystemLanguage(options.language);
    // Headless, the screen is as large as the window would be (the interface lays out for it).
    if (!window) harness.platform().SetScreenSize(options.width, options.height);

    int rc = 0;
    if (!options.script.empty()) {
        runtime::ScriptRunner runner(harness, std::cout, std::cerr);
        rc = runner.RunFile(options.script);
    } else {
        using Clock = std::chrono::steady_clock;
        const double step = harness.fixedStep();
        // Taken after the runtime is built, so the time spent on loading does not count as part of
        // the first frame.
        auto last = Clock::now();
        std::unique_ptr<bot::Autoplay> autoplay;
        std::unique_ptr<bot::ZombieAutoplay> zombies;
        std::unique_ptr<bot::Campaign> campaign;
        // At most one bot is made. If both modes were given, in two --autoplay options, the zombie
        // levels win.
        if (options.autoplay && options.zombies)
            zombies = std::make_unique<bot::ZombieAutoplay>(harness.world(), std::cout);
        else if (options.campaign)
            campaign = std::make_unique<bot::Campaign>(harness.world(), std::cout);
        else if (options.autoplay)
            autoplay = std::make_unique<bot::Autoplay>(harness.world(), std::cout);
        for (long frame = 0; !options.frames || frame < *options.frames; ++frame) {
            // A signal becomes a quit of the platform, so the test on the next line ends the loop
            // for both in the same way.
            if (gStopRequested) harness.platform().Quit();
            if (harness.platform().quitRequested()) break;
            if (autoplay) {
                // The bot acts before the world's frame, so what it does is there for that same
                // frame. Once it has finished, no further frame is run.
                autoplay->BeforeFrame();
                if (autoplay->finished()) break;
            }
            if (zombies) {
                zombies->BeforeFrame();
                if (zombies->finished()) break;
            }
            if (campaign) {
                campaign->BeforeFrame();
                if (campaign->finished()) break;
            }
            if (options.fixedStep) {
                // Each frame advances by the same step however long it took to compute. The
                // continue skips both the clock and the sleep, so the run goes as fast as the
                // machine allows.
                harness.world().Frame(step);
                continue;
            }
            auto now = Clock::now();
            // Measured from the start of one frame to the start of the next, so it includes the
            // sleep in between.
            double dt = std::chrono::duration<double>(now - last).count();
            last = now;
            harness.world().Frame(dt);
            // A rate of zero or less gives no usable interval and would break the division below,
            // so 60 stands in for it.
            int fps = harness.platform().targetFrameRate() > 0 ? harness.platform().targetFrameRate() : 60;
            // Counted from the start of the frame, so its own work is part of the interval: at 60
            // frames a second a frame that took 5 ms leaves about 11.7 ms of sleep. After a frame
            // longer than the interval the time has already passed. The cast turns fractional
            // seconds into the clock's whole ticks.
            const auto next =
                now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            if (window) {
                window->SleepUntil(next);  // wakes early when the window opening meanwhile is ready
            } else {
                std::this_thread::sleep_until(next);
            }
        }
        // A bot that has not finished (stopped by --frames or a signal) has not won.
        if (autoplay) rc = autoplay->exitCode();
        if (zombies) rc = zombies->exitCode();
        if (campaign) rc = campaign->exitCode();
    }
    if (!options.screenshot.empty() && !harness.Screenshot(options.screenshot)) {
        std::fprintf(stderr, "primeval: could not write the screenshot %s\n", options.screenshot.c_str());
        // A failed screenshot only turns a success into a failure; a code from the script or the
        // bot is kept, since it says more.
        if (rc == 0) rc = 1;
    }
    harness.Quit();
    return rc;
}
