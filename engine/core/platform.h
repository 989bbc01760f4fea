#pragma once
// What the game may ask of the device: which platform runs, the language, where the user's data and
// caches go, the frame rate, quitting; and the application events (pause, focus, quit) delivered to
// components.
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/host_bridge.h"

namespace pe {

class World;

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer, WebGLPlayer };

const char* RuntimePlatformName(RuntimePlatform p);

// The system language as a platform name ("English", "German", "Russian", ...) from a POSIX locale
// string such as "de_DE.UTF-8"; "English" when unknown.
std::string LanguageFromLocale(const std::string& locale);
// The locale environment (LC_ALL, LC_MESSAGES, LANG) turned into a language name.
std::string SystemLanguageFromEnvironment();

// What the operating system says about its user: where their files and caches go, and their locale.
// A platform reads it once when it is made; tests write one by hand.
struct UserEnvironment {
    std::string dataHome;     // $XDG_DATA_HOME
    std::string cacheHome;    // $XDG_CACHE_HOME
    std::string home;         // $HOME
    std::string accountHome;  // the home directory of the user's account, for when $HOME is not set
    std::string locale;       // the first of LC_ALL, LC_MESSAGES and LANG set to a language (not C or POSIX)
};
// This process's user environment. The one place the engine asks the operating system for it.
UserEnvironment ReadUserEnvironment();
// The directory that holds the running program's file; empty when the system does not say.
std::filesystem::path ProgramDirectory();

// The directories named after a product, by the desktop's base-directory rules (a relative base is not
// valid there and is ignored). Both are empty when `productName` is.
// Data: $XDG_DATA_HOME/<name>, else <home>/.local/share/<name> (the account's home when $HOME is not set),
// else <name> under the working directory.
std::filesystem::path DataDirectoryOf(const UserEnvironment& environment, const std::string& productName);
// Caches: $XDG_CACHE_HOME/<name>, else $HOME/.cache/<name>; empty when neither is set.
std::filesystem::path CacheDirectoryOf(const UserEnvironment& environment, const std::string& productName);

// What the application tells its platform about itself.
struct PlatformOptions {
    // Names the product's data and cache directories. Empty: the platform names none, and whoever needs
    // a directory is given one.
    std::string productName;
};

enum class AppEvent { Pause, Resume, FocusLost, FocusGained, Quit };

// A display mode.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // Hz; 0 when the display does not say
    bool operator==(const Resolution&) const = default;
};

class Platform {
  public:
    virtual ~Platform() = default;

    RuntimePlatform platform() const { return platform_; }
    const std::string& productName() const { return productName_; }
    // Where the product keeps the user's saved data; empty without a product name (see DataDirectoryOf).
    std::filesystem::path DataDirectory() const { return DataDirectoryOf(environment_, productName_); }
    // Where the product keeps what it can build again; empty without a product name or a home.
    std::filesystem::path CacheDirectory() const { return CacheDirectoryOf(environment_, productName_); }
    bool isEditor() const { return false; }
    bool isDevelopmentBuild() const { return development_; }
    void SetDevelopmentBuild(bool on) { development_ = on; }
    const std::string& systemLanguage() const { return language_; }
    void SetSystemLanguage(std::string language) { language_ = std::move(language); }
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    bool runInBackground() const { return runInBackground_; }
    void SetRunInBackground(bool on) { runInBackground_ = on; }
    // Seconds of no input before the screen may dim; kNeverSleep keeps it awake. A window platform passes
    // it on to the system; headless it is only remembered.
    static constexpr int kNeverSleep = -1;
    virtual void SetSleepTimeout(int seconds) { sleepTimeout_ = seconds; }
    int sleepTimeout() const { return sleepTimeout_; }

    // Cursor lock (relative mouse mode in a window) and visibility.
    virtual void SetCursorLocked(bool locked) { cursorLocked_ = locked; }
    bool cursorLocked() const { return cursorLocked_; }
    virtual void SetCursorVisible(bool visible) { cursorVisible_ = visible; }
    bool cursorVisible() const { return cursorVisible_; }

    // Size of the screen (the window's drawable area) in pixels; headless: 1280 x 720.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }

    // --- display: its modes, full screen and the quality level. A window platform asks the display; headless
    // offers a fixed list of modes and keeps what it is told, so settings screens behave the same in tests.
    // The display's modes, smallest first, each size and rate once.
    virtual std::vector<Resolution> resolutions() const;
    // The desktop's mode (headless: the screen size at 60 Hz).
    virtual Resolution currentResolution() const { return {screenWidth_, screenHeight_, 60}; }
    // Full screen covers the display at its desktop mode; windowed takes the given size.
    virtual void SetResolution(int width, int height, bool fullScreen);
    virtual bool fullScreen() const { return displayFullScreen_; }
    virtual void SetFullScreen(bool on) { displayFullScreen_ = on; }
    // The quality levels a settings screen offers, lowest first ("Very Low" ... "Ultra").
    static const std::vector<std::string>& QualityNames();
    virtual int qualityLevel() const { return displayQuality_; }
    // Clamped to the list.
    virtual void SetQualityLevel(int level);

    // Whether the window (or the headless run) is a device with a screen: false headless.
    virtual bool HasWindow() const { return false; }

    // Asks the application to quit at the end of this frame (after OnAppQuit reaches every component).
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Events waiting to be delivered at the start of the next frame.
    std::deque<AppEvent> TakeEvents() { return std::exchange(events_, {}); }
    // Lets the platform gather events (the window's event pump); headless: nothing.
    virtual void PumpEvents(World&) {}

    // The device's host application (the activity on a phone), when the run has one; null on the desktop.
    HostBridge* hostBridge() const { return hostBridge_.get(); }
    void SetHostBridge(std::unique_ptr<HostBridge> bridge) { hostBridge_ = std::move(bridge); }
    // Messages from the host to named scene objects, delivered at the start of the next frame.
    HostMessages& hostMessages() { return hostMessages_; }

  protected:
    // The system language comes from the environment's locale.
    explicit Platform(PlatformOptions options = {}, UserEnvironment environment = ReadUserEnvironment());
    void Post(AppEvent e) { events_.push_back(e); }

    RuntimePlatform platform_ = RuntimePlatform::LinuxPlayer;
    std::string productName_;
    UserEnvironment environment_;
    std::string language_ = "English";
    bool development_ = false;
    bool runInBackground_ = false;
    int targetFrameRate_ = -1;
    bool quitRequested_ = false;
    int sleepTimeout_ = -2;  // the system's own setting
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    bool cursorLocked_ = false;
    bool cursorVisible_ = true;
    bool displayFullScreen_ = false;
    int displayQuality_ = 2;
    std::deque<AppEvent> events_;
    std::unique_ptr<HostBridge> hostBridge_;
    HostMessages hostMessages_;
};

// No window. Tests inject the application's pause, resume, focus and quit events.
class HeadlessPlatform final : public Platform {
  public:
    explicit HeadlessPlatform(PlatformOptions options = {},
                              UserEnvironment environment = ReadUserEnvironment())
        : Platform(std::move(options), std::move(environment)) {}
    void InjectPause(bool paused) { Post(paused ? AppEvent::Pause : AppEvent::Resume); }
    void InjectFocus(bool focused) { Post(focused ? AppEvent::FocusGained : AppEvent::FocusLost); }
    void InjectQuit() { Post(AppEvent::Quit); }
    // Pretends to be another platform, so that platform checks can be tried.
    void SetPlatform(RuntimePlatform p) { platform_ = p; }
};

}  // namespace pe
