#pragma once
#include <optional>
#include <string_view>

namespace pe {

// Keyboard keys. The Android back key arrives as Escape.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Escape, Return, Space, Tab, Backspace, Delete, LeftShift, RightShift, LeftControl, RightControl,
    LeftAlt, RightAlt, UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    BackQuote, Minus, Equals, Home, End, PageUp, PageDown,
    Count
};

// "Escape", "Return", "Space", "A", "Alpha1", "UpArrow", ... (case-insensitive; also "enter", "esc", "1").
std::optional<Key> KeyFromName(std::string_view name);
const char* KeyName(Key key);

}  // namespace pe
