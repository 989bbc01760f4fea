#include "engine/app/x11_window_guard.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <atomic>
#include <mutex>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(PE_HAVE_X11)
#include <X11/Xlib.h>
#define PE_X11_GUARD 1
#endif

namespace pe::x11 {

#ifdef PE_X11_GUARD
namespace {

// X ids of the windows we made; kept after a window is destroyed, since errors about it can still arrive
// (at the display's last sync), and Xlib would end the process for them.
constexpr int kWatched = 8;
std::atomic<unsigned long> watched[kWatched];
std::atomic<int> watchedCount{0};
std::atomic<bool> lost{false};
XErrorHandler previous = nullptr;
std::once_flag installed;

int OnXError(Display* display, XErrorEvent* error) {
    const int n = watchedCount.load();
    for (int i = 0; i < n && i < kWatched; ++i)
        if (error->resourceid == watched[i].load()) {
            lost = true;
            return 0;
        }
    return previous ? previous(display, error) : 0;
}

}  // namespace

void WatchWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    const int slot = watchedCount.load();
    if (slot >= kWatched) return;
    watched[slot] = static_cast<unsigned long>(info.info.x11.window);
    watchedCount = slot + 1;
    // After SDL's own handler, which it installs when its video starts; ours hands it everything else.
    std::call_once(installed, [] { previous = XSetErrorHandler(&OnXError); });
}

bool WatchedWindowLost() { return lost.load(); }

void DestroyWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    Display* display = nullptr;
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        display = info.info.x11.display;
    SDL_DestroyWindow(window);
    if (display) XSync(display, False);
}

#else

void WatchWindow(SDL_Window*) {}
bool WatchedWindowLost() { return false; }
void DestroyWindow(SDL_Window* window) { SDL_DestroyWindow(window); }

#endif

}  // namespace pe::x11
