#pragma once
// A window destroyed by another X client (a window manager's kill, a tool) makes every later request on it
// fail; Xlib's default answer to such an error ends the process on the spot, losing what was not saved.
// The guard takes X errors about our own windows instead, so the platform can quit the way the close
// button does. Nothing happens off X11.
struct SDL_Window;

namespace pe::x11 {

// From now on, X errors naming the X window under `window` are taken as "that window is gone"; errors
// about anything else go to the handler that was there before.
void WatchWindow(SDL_Window* window);
// True once an X error has named a watched window.
bool WatchedWindowLost();
// Destroys the window and lets the X server answer while the guard still listens: destroying a window
// another client destroyed already fails too, and SDL puts Xlib's handler back when it stops.
void DestroyWindow(SDL_Window* window);

}  // namespace pe::x11
