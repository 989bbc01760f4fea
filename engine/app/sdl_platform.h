#pragma once
// The desktop platform: an SDL window with an OpenGL 3.3 core context (OpenGL ES 3.0 on request), its
// events turned into the engine's input and application events, and the display's settings (resolutions,
// full screen, quality level, cursor, sleep timeout).
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/platform.h"
#include "engine/render/renderer.h"

struct SDL_Window;
union SDL_Event;

namespace pe {

class Input;

struct WindowOptions {
    std::string title;  // the window's caption
    PlatformOptions platform;
    int width = 1280;  // window size in screen points; the drawable may have more pixels (high DPI)
    int height = 720;
    bool fullScreen = false;
    bool resizable = true;
    bool vsync = true;    // wait for the display's refresh; the frame loop caps the rate when it cannot
    bool highDpi = true;  // a drawable at the display's full pixel density
    bool hidden = false;  // no window on the desktop (tests); still draws and reads back
    bool gles = false;    // an OpenGL ES 3.0 context, as phones have
};

class SdlPlatform final : public Platform {
  public:
    // Opens the window and its GL context; nullptr (with one log line saying why) when there is no display
    // or no suitable context.
    static std::unique_ptr<SdlPlatform> Open(const WindowOptions& options);
    // Starts opening the window and its context on a worker thread and returns at once, so the world can
    // start while the display and the GL driver load. Until the window is attached the platform has no
    // events and the requested size; the first PumpEvents after the window is ready attaches it on the
    // calling thread (which then owns SDL), and its renderer starts drawing from that frame. When the
    // window cannot be opened the platform stays without one (logged) and draws nothing. Desktop Linux
    // only; elsewhere this is Open (windows belong to the thread that made them).
    static std::unique_ptr<SdlPlatform> OpenInBackground(const WindowOptions& options);
    // Blocks until a window opening in the background is attached; true when there is a window.
    bool WaitForWindow();
    // The frame loop's pause: sleeps until `deadline`, or less when a window opening in the background is
    // ready, so that the next frame shows it at once.
    void SleepUntil(std::chrono::steady_clock::time_point deadline);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // The GL renderer on this window; nullptr (logged) when the context cannot run it.
    std::unique_ptr<Renderer> CreateRenderer();

    // Platform
    void PumpEvents(World& world) override;
    void SetCursorLocked(bool locked) override;
    void SetCursorVisible(bool visible) override;
    // True when the window is open, or still opening in the background.
    bool HasWindow() const override { return window_ != nullptr || opening_ != nullptr; }

    // --- display
    // The display's modes, smallest first, each size and rate once.
    std::vector<Resolution> resolutions() const override;
    // The desktop's mode on the window's display.
    Resolution currentResolution() const override;
    // Full screen covers the display at its desktop mode; windowed takes the given size.
    void SetResolution(int width, int height, bool fullScreen) override;
    bool fullScreen() const override { return fullScreen_; }
    void SetFullScreen(bool on) override;

    // --- quality levels (Platform::QualityNames)
    int qualityLevel() const override { return quality_; }
    // Clamped to the list; level 0 also turns vsync off to spare a slow device.
    void SetQualityLevel(int level) override;

    // --- the screen saver: kNeverSleep keeps the display awake (during play), else the system decides
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    int sleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(int timeout) override;

    // True while the window is minimised (the application is paused).
    bool minimised() const { return minimised_; }
    bool vsync() const { return vsync_; }
    SDL_Window* window() const { return window_; }

    // Translates one SDL event; PumpEvents calls it for each queued event (tests may call it directly).
    void HandleEvent(const SDL_Event& event, Input* input);

  private:
    struct Opening;
    struct OpenResult;
    class DeferredRenderer;

    explicit SdlPlatform(const WindowOptions& options);
    void Configure(const WindowOptions& options);  // what needs no SDL call: sizes, platform
    static void OpenWindowAndContext(const WindowOptions& options, OpenResult& result);
    static std::unique_ptr<Renderer> MakeGlRenderer(SDL_Window* window, bool gles);
    bool Attach(OpenResult result);  // takes the window onto this thread; false (logged) when it failed
    void AttachIfOpened(bool wait);
    void RefreshSize();
    Vec2 ToPixels(float x, float y) const;  // window points (y down) to drawable pixels (y up)
    void OpenGamepad(int deviceIndex, Input* input);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;                  // SDL_GLContext
    bool sdlStarted_ = false;                  // this platform holds one of SDL's start-ups
    std::unique_ptr<Opening> opening_;         // the worker opening the window, until it is attached
    std::unique_ptr<Renderer> readyRenderer_;  // built with a background window, until its renderer takes it
    bool gles_ = false;
    bool fullScreen_ = false;
    bool minimised_ = false;
    bool windowLost_ = false;  // destroyed by another program; the quit is posted
    bool vsync_ = false;
    bool wantVsync_ = true;
    bool textInput_ = false;
    int quality_ = 2;
    int sleepTimeout_ = kSystemSetting;
    int windowWidth_ = 0, windowHeight_ = 0;  // points
    struct Pad {
        void* controller = nullptr;  // SDL_GameController
        int instance = -1;
    };
    std::vector<Pad> pads_;
};

// The window platform, or nullptr (one log line) when no window can be made.
std::unique_ptr<Platform> OpenWindowPlatform(const WindowOptions& options);

// The renderer for a platform: the GL renderer on an SDL window, else (headless, or GL failed, logged)
// the null renderer. Add the result with world.AddService<pe::Renderer>(...).
std::unique_ptr<Renderer> CreateRenderer(Platform& platform);

}  // namespace pe
