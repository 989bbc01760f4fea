// The window, its GL context and the display's settings.
#include "engine/app/sdl_platform.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/render/gl_renderer.h"

namespace pe {

namespace {

int liveWindows = 0;  // SDL is process-wide: initialise with the first window, quit after the last

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Open(const WindowOptions& o) {
    // Opening the window and its GL context takes tens of milliseconds on a software renderer; the
    // interface's fonts bake meanwhile.
    Font::WarmDefaults();
    if (liveWindows == 0 && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        Log::Error(Fmt("window: SDL cannot start its video ({}); running without a window", SDL_GetError()));
        return nullptr;
    }
    ++liveWindows;
    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    p->gles_ = o.gles;
    p->wantVsync_ = o.vsync;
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
    p->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                  o.height, flags);
    if (!p->window_) {
        Log::Error(Fmt("window: cannot open a {} x {} window ({}); running without a window", o.width,
                       o.height, SDL_GetError()));
        return nullptr;  // the destructor shuts SDL down again
    }
    p->context_ = SDL_GL_CreateContext(p->window_);
    if (!p->context_) {
        Log::Error(Fmt("window: no OpenGL {} context ({}); running without a window",
                       o.gles ? "ES 3.0" : "3.3 core", SDL_GetError()));
        return nullptr;
    }
    p->fullScreen_ = o.fullScreen;
    // Vsync where the driver offers it; an adaptive swap first, so a late frame tears instead of halving the
    // rate.
    p->vsync_ = o.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!o.vsync) SDL_GL_SetSwapInterval(0);
    p->RefreshSize();
    p->platform_ = RuntimePlatform::LinuxPlayer;
#if defined(__ANDROID__)
    p->platform_ = RuntimePlatform::Android;
#elif defined(_WIN32)
    p->platform_ = RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    p->platform_ = RuntimePlatform::OSXPlayer;
#endif
    p->language_ = SystemLanguageFromEnvironment();
    SDL_StopTextInput();  // text comes only while an input field has the focus
    return p;
}

SdlPlatform::~SdlPlatform() {
    for (Pad& pad : pads_)
        if (pad.controller) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad.controller));
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (--liveWindows == 0) SDL_Quit();
}

std::unique_ptr<Renderer> SdlPlatform::CreateRenderer() {
    SDL_GL_MakeCurrent(window_, context_);
    GlHooks hooks;
    hooks.getProcAddress = &SDL_GL_GetProcAddress;
    SDL_Window* w = window_;
    hooks.present = [w] { SDL_GL_SwapWindow(w); };
    hooks.drawableSize = [w](int& width, int& height) { SDL_GL_GetDrawableSize(w, &width, &height); };
    hooks.gles = gles_;
    return CreateGlRenderer(std::move(hooks));
}

void SdlPlatform::RefreshSize() {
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
    // Relative mode hides the cursor and reports motion without a border to stop at: mouse look.
    if (SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) != 0 && locked)
        Log::Warning(Fmt("window: cannot lock the cursor ({}); mouse look stops at the window's edge",
                         SDL_GetError()));
    if (!locked) SDL_ShowCursor(cursorVisible_ ? SDL_ENABLE : SDL_DISABLE);
}

void SdlPlatform::SetCursorVisible(bool visible) {
    Platform::SetCursorVisible(visible);
    if (!cursorLocked_) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

std::vector<Resolution> SdlPlatform::resolutions() const {
    std::vector<Resolution> out;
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
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetDesktopDisplayMode(display, &m) != 0) return Resolution{screenWidth_, screenHeight_, 0};
    return Resolution{m.w, m.h, m.refresh_rate};
}

void SdlPlatform::SetResolution(int width, int height, bool fullScreen) {
    if (!fullScreen && width > 0 && height > 0) {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, width, height);
    }
    SetFullScreen(fullScreen);
}

void SdlPlatform::SetFullScreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(Fmt("window: cannot switch full screen {} ({})", on ? "on" : "off", SDL_GetError()));
        return;
    }
    fullScreen_ = on;
    RefreshSize();
}

const std::vector<std::string>& SdlPlatform::QualityNames() {
    static const std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return names;
}

void SdlPlatform::SetQualityLevel(int level) {
    quality_ = std::clamp(level, 0, static_cast<int>(QualityNames().size()) - 1);
    const bool wantSync = wantVsync_ && quality_ > 0;
    vsync_ = wantSync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!wantSync) SDL_GL_SetSwapInterval(0);
}

void SdlPlatform::SetSleepTimeout(int timeout) {
    sleepTimeout_ = timeout;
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
