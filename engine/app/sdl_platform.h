#pragma once
// The desktop platform: an SDL window with an OpenGL 3.3 core context (OpenGL ES 3.0 on request), its
// events turned into the engine's input and application events, and the display's settings (resolutions,
// full screen, quality level, cursor, sleep timeout).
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
    std::string title = "Primeval Hunt";
    int width = 1280;  // window size in screen points; the drawable may have more pixels (high DPI)
    int height = 720;
    bool fullScreen = false;
    bool resizable = true;
    bool vsync = true;    // wait for the display's refresh; the frame loop caps the rate when it cannot
    bool highDpi = true;  // a drawable at the display's full pixel density
    bool hidden = false;  // no window on the desktop (tests); still draws and reads back
    bool gles = false;    // an OpenGL ES 3.0 context, as phones have
};

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // Hz; 0 when the display does not say
    bool operator==(const Resolution&) const = default;
};

class SdlPlatform final : public Platform {
  public:
    // Opens the window and its GL context; nullptr (with one log line saying why) when there is no display
    // or no suitable context.
    static std::unique_ptr<SdlPlatform> Open(const WindowOptions& options);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // The GL renderer on this window; nullptr (logged) when the context cannot run it.
    std::unique_ptr<Renderer> CreateRenderer();

    // Platform
    void PumpEvents(World& world) override;
    void SetCursorLocked(bool locked) override;
    void SetCursorVisible(bool visible) override;
    bool HasWindow() const override { return true; }

    // --- display
    // The display's modes, smallest first, each size and rate once.
    std::vector<Resolution> resolutions() const;
    // The desktop's mode on the window's display.
    Resolution currentResolution() const;
    // Full screen covers the display at its desktop mode; windowed takes the given size.
    void SetResolution(int width, int height, bool fullScreen);
    bool fullScreen() const { return fullScreen_; }
    void SetFullScreen(bool on);

    // --- quality levels: what the settings screen offers ("Very Low" ... "Ultra")
    static const std::vector<std::string>& QualityNames();
    int qualityLevel() const { return quality_; }
    // Clamped to the list; level 0 also turns vsync off to spare a slow device.
    void SetQualityLevel(int level);

    // --- the screen saver: kNeverSleep keeps the display awake (during play), else the system decides
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    int sleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(int timeout);

    // True while the window is minimised (the application is paused).
    bool minimised() const { return minimised_; }
    bool vsync() const { return vsync_; }
    SDL_Window* window() const { return window_; }

    // Translates one SDL event; PumpEvents calls it for each queued event (tests may call it directly).
    void HandleEvent(const SDL_Event& event, Input* input);

  private:
    SdlPlatform() = default;
    void RefreshSize();
    Vec2 ToPixels(float x, float y) const;  // window points (y down) to drawable pixels (y up)
    void OpenGamepad(int deviceIndex, Input* input);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool gles_ = false;
    bool fullScreen_ = false;
    bool minimised_ = false;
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
