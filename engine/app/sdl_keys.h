#pragma once
// The engine key for an SDL scancode (the key's place on the keyboard, so WASD stays under the left hand
// on any layout); Key::None for keys the game does not use.
#include <SDL2/SDL_scancode.h>

#include "engine/input/keys.h"

namespace pe {

Key KeyFromScancode(SDL_Scancode code);

}  // namespace pe
