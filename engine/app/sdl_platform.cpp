// The window, its GL context and the display's settings.
#include "engine/app/sdl_platform.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/app/x11_window_guard.h"
#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/render/gl_renderer.h"

namespace pe {

namespace {

// SDL is process-wide: it starts with the first window and quits after the last; a window may be opened
// on a worker thread, so the count is guarded.
std::mutex sdlMutex;
int liveWindows = 0;

bool StartSdl() {
    std::lock_guard lock(sdlMutex);
    if (liveWindows == 0 && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        Log::Error(Fmt("window: SDL cannot start its video ({}); running without a window", SDL_GetError()));
        return false;
    }
    ++liveWindows;
    return true;
}

void StopSdl() {
    std::lock_guard lock(sdlMutex);
    if (--liveWindows == 0) SDL_Quit();
}

}  // namespace

// What the opener hands over: SDL started (or not), and the window with its context (released from the
// opening thread so another may make it current) and, opened in the background, the renderer built on it.
struct SdlPlatform::OpenResult {
    bool sdlStarted = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<Renderer> renderer;
};

// The worker opening a window in the background. SDL starts at once; the window itself waits for `go`
// (the world's first frame), so the GL driver loads while nothing else loads libraries.
struct SdlPlatform::Opening {
    WindowOptions options;
    std::mutex mutex;
    std::condition_variable changed;
    bool go = false;         // the world runs: open the window
    bool cancelled = false;  // the platform is going away before it did
    bool done = false;       // `result` is complete
    OpenResult result;
    std::thread worker;
};

class SdlPlatform::DeferredRenderer final : public Renderer {
  public:
    explicit DeferredRenderer(SdlPlatform& platform) : platform_(platform) {}

    void EndFrame(World& world) override {
        if (!gl_ && platform_.readyRenderer_) gl_ = std::move(platform_.readyRenderer_);
        if (!gl_) return;
        gl_->settings = settings;
        gl_->drawInterface = drawInterface;
        gl_->EndFrame(world);
        stats_ = gl_->stats();
    }
    bool HasOutput() const override { return gl_ && gl_->HasOutput(); }
    bool SaveScreenshot(const std::string& path) override {
        if (gl_) return gl_->SaveScreenshot(path);
        Log::Warning(Fmt("renderer: no picture yet, the window is not open; {} not written", path));
        return false;
    }

  private:
    SdlPlatform& platform_;
    std::unique_ptr<Renderer> gl_;
};

SdlPlatform::SdlPlatform(const WindowOptions& options) : Platform(options.platform) {}

void SdlPlatform::Configure(const WindowOptions& o) {
    gles_ = o.gles;
    wantVsync_ = o.vsync;
    fullScreen_ = o.fullScreen;
    // Until the window says otherwise, the screen is as large as asked for.
    windowWidth_ = o.width;
    windowHeight_ = o.height;
    SetScreenSize(o.width, o.height);
    platform_ = RuntimePlatform::LinuxPlayer;
#if defined(__ANDROID__)
    platform_ = RuntimePlatform::Android;
#elif defined(_WIN32)
    platform_ = RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    platform_ = RuntimePlatform::OSXPlayer;
#endif
}

void SdlPlatform::OpenWindowAndContext(const WindowOptions& o, OpenResult& r) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        o.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, o.gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (o.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    r.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                o.height, flags);
    if (!r.window) {
        Log::Error(Fmt("window: cannot open a {} x {} window ({}); running without a window", o.width,
                       o.height, SDL_GetError()));
        return;
    }
    r.context = SDL_GL_CreateContext(r.window);
    if (!r.context) {
        Log::Error(Fmt("window: no OpenGL {} context ({}); running without a window",
                       o.gles ? "ES 3.0" : "3.3 core", SDL_GetError()));
        SDL_DestroyWindow(r.window);
        r.window = nullptr;
        return;
    }
}

bool SdlPlatform::Attach(OpenResult r) {
    sdlStarted_ = r.sdlStarted;
    if (!r.window) return false;
    window_ = r.window;
    context_ = r.context;
    readyRenderer_ = std::move(r.renderer);
    SDL_GL_MakeCurrent(window_, context_);
    x11::WatchWindow(window_);
    // Vsync where the driver offers it; an adaptive swap first, so a late frame tears instead of halving the
    // rate. What was asked for before the window came (quality, cursor, screen saver) applies now.
    SetQualityLevel(quality_);
    RefreshSize();
    SDL_StopTextInput();  // text comes only while an input field has the focus
    textInput_ = false;
    SetCursorLocked(cursorLocked_);
    SetCursorVisible(cursorVisible_);
    // SDL keeps the screen saver off while it runs; only a choice made before the window changes that.
    if (sleepTimeout_ != kSystemSetting) SetSleepTimeout(sleepTimeout_);
    return true;
}

void SdlPlatform::AttachIfOpened(bool wait) {
    if (!opening_) return;
    {
        std::unique_lock lock(opening_->mutex);
        if (!opening_->go) {
            opening_->go = true;
            opening_->changed.notify_all();
        }
        if (!wait && !opening_->done) return;
        opening_->changed.wait(lock, [&] { return opening_->done; });
    }
    opening_->worker.join();
    OpenResult r = std::move(opening_->result);
    opening_.reset();
    if (!Attach(std::move(r))) Log::Warning("window: running without a window");
}

std::unique_ptr<SdlPlatform> SdlPlatform::Open(const WindowOptions& o) {
    // Opening the window and its GL context takes tens of milliseconds on a software renderer; the
    // interface's fonts bake meanwhile.
    Font::WarmDefaults();
    std::unique_ptr<SdlPlatform> p(new SdlPlatform(o));
    p->Configure(o);
    OpenResult r;
    r.sdlStarted = StartSdl();
    if (r.sdlStarted) OpenWindowAndContext(o, r);
    if (!p->Attach(std::move(r))) return nullptr;  // the destructor shuts SDL down again
    return p;
}

std::unique_ptr<SdlPlatform> SdlPlatform::OpenInBackground(const WindowOptions& o) {
#if !defined(__linux__) || defined(__ANDROID__)
    // Elsewhere a window belongs to the thread that made it (its events come to that thread alone), and
    // a phone's surface is there before the game starts: open it here.
    return Open(o);
#endif
    Font::WarmDefaults();
    std::unique_ptr<SdlPlatform> p(new SdlPlatform(o));
    p->Configure(o);
    p->opening_ = std::make_unique<Opening>();
    Opening* opening = p->opening_.get();
    opening->options = o;
    opening->worker = std::thread([opening] {
        OpenResult r;
        r.sdlStarted = StartSdl();
        bool open = false;
        if (r.sdlStarted) {
            std::unique_lock lock(opening->mutex);
            opening->changed.wait(lock, [&] { return opening->go || opening->cancelled; });
            open = !opening->cancelled;
        }
        if (open) {
            OpenWindowAndContext(opening->options, r);
            // Build the renderer here too (its shaders compile meanwhile), then hand the context over.
            if (r.window) {
                r.renderer = MakeGlRenderer(r.window, opening->options.gles);
                SDL_GL_MakeCurrent(r.window, nullptr);
            }
        }
        {
            std::lock_guard lock(opening->mutex);
            opening->result = std::move(r);
            opening->done = true;
            opening->changed.notify_all();
        }
        SDL_TLSCleanup();  // SDL keeps per-thread state (its error text) for threads it did not start
    });
    return p;
}

bool SdlPlatform::WaitForWindow() {
    AttachIfOpened(true);
    return window_ != nullptr;
}

void SdlPlatform::SleepUntil(std::chrono::steady_clock::time_point deadline) {
    if (!opening_) {
        std::this_thread::sleep_until(deadline);
        return;
    }
    std::unique_lock lock(opening_->mutex);
    opening_->changed.wait_until(lock, deadline, [&] { return opening_->done; });
}

SdlPlatform::~SdlPlatform() {
    if (opening_) {
        {
            std::lock_guard lock(opening_->mutex);
            opening_->cancelled = true;
            opening_->changed.notify_all();
        }
        opening_->worker.join();
        OpenResult& r = opening_->result;
        sdlStarted_ = r.sdlStarted;
        window_ = r.window;
        context_ = r.context;
        if (window_) SDL_GL_MakeCurrent(window_, context_);  // the renderer's GL objects go with it
        r.renderer.reset();
    }
    readyRenderer_.reset();
    for (Pad& pad : pads_)
        if (pad.controller) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad.controller));
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) x11::DestroyWindow(window_);
    if (sdlStarted_) StopSdl();
}

std::unique_ptr<Renderer> SdlPlatform::CreateRenderer() {
    if (opening_) return std::make_unique<DeferredRenderer>(*this);
    if (!window_) return nullptr;
    SDL_GL_MakeCurrent(window_, context_);
    return MakeGlRenderer(window_, gles_);
}

// The GL renderer on the window's context, current on the calling thread.
std::unique_ptr<Renderer> SdlPlatform::MakeGlRenderer(SDL_Window* w, bool gles) {
    GlHooks hooks;
    hooks.getProcAddress = &SDL_GL_GetProcAddress;
    hooks.present = [w] { SDL_GL_SwapWindow(w); };
    hooks.drawableSize = [w](int& width, int& height) { SDL_GL_GetDrawableSize(w, &width, &height); };
    hooks.gles = gles;
    return CreateGlRenderer(std::move(hooks));
}

void SdlPlatform::RefreshSize() {
    if (!window_) return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    SetScreenSize(w, h);
}

Vec2 SdlPlatform::ToPixels(float x, float y) const {
    const float sx =
        windowWidth_ > 0 ? static_cast<float>(screenWidth_) / static_cast<float>(windowWidth_) : 1.0f;
    const float sy =
        windowHeight_ > 0 ? static_cast<float>(screenHeight_) / static_cast<float>(windowHeight_) : 1.0f;
    return Vec2(x * sx, static_cast<float>(screenHeight_) - y * sy);
}

void SdlPlatform::SetCursorLocked(bool locked) {
    Platform::SetCursorLocked(locked);
    if (!window_) return;  // applied when the window is attached
    // Relative mode hides the cursor and reports motion without a border to stop at: mouse look.
    if (SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) != 0 && locked)
        Log::Warning(Fmt("window: cannot lock the cursor ({}); mouse look stops at the window's edge",
                         SDL_GetError()));
    if (!locked) SDL_ShowCursor(cursorVisible_ ? SDL_ENABLE : SDL_DISABLE);
}

void SdlPlatform::SetCursorVisible(bool visible) {
    Platform::SetCursorVisible(visible);
    if (window_ && !cursorLocked_) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

std::vector<Resolution> SdlPlatform::resolutions() const {
    std::vector<Resolution> out;
    if (!window_) return {currentResolution()};
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    const int n = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
        Resolution r{m.w, m.h, m.refresh_rate};
        if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
    }
    if (out.empty()) out.push_back(currentResolution());
    std::sort(out.begin(), out.end(), [](const Resolution& a, const Resolution& b) {
        return std::tie(a.width, a.height, a.refreshRate) < std::tie(b.width, b.height, b.refreshRate);
    });
    return out;
}

Resolution SdlPlatform::currentResolution() const {
    SDL_DisplayMode m;
    if (!window_) return Resolution{screenWidth_, screenHeight_, 0};
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetDesktopDisplayMode(display, &m) != 0) return Resolution{screenWidth_, screenHeight_, 0};
    return Resolution{m.w, m.h, m.refresh_rate};
}

void SdlPlatform::SetResolution(int width, int height, bool fullScreen) {
    if (!window_) {
        Log::Warning("window: the window is not open yet; the resolution stays");
        return;
    }
    if (!fullScreen && width > 0 && height > 0) {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, width, height);
    }
    SetFullScreen(fullScreen);
}

void SdlPlatform::SetFullScreen(bool on) {
    if (!window_) {
        Log::Warning("window: the window is not open yet; full screen stays as it opens");
        return;
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(Fmt("window: cannot switch full screen {} ({})", on ? "on" : "off", SDL_GetError()));
        return;
    }
    fullScreen_ = on;
    RefreshSize();
}

void SdlPlatform::SetQualityLevel(int level) {
    quality_ = std::clamp(level, 0, static_cast<int>(QualityNames().size()) - 1);
    if (!window_) return;  // applied when the window is attached
    const bool wantSync = wantVsync_ && quality_ > 0;
    vsync_ = wantSync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!wantSync) SDL_GL_SetSwapInterval(0);
}

void SdlPlatform::SetSleepTimeout(int timeout) {
    sleepTimeout_ = timeout;
    if (!window_) return;  // applied when the window is attached
    if (timeout == kNeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

std::unique_ptr<Platform> OpenWindowPlatform(const WindowOptions& options) {
    return SdlPlatform::Open(options);
}

std::unique_ptr<Renderer> CreateRenderer(Platform& platform) {
    if (auto* sdl = dynamic_cast<SdlPlatform*>(&platform))
        if (auto gl = sdl->CreateRenderer()) return gl;
    return std::make_unique<NullRenderer>();
}

}  // namespace pe
