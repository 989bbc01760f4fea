/*
 * Translates between Key values and their names through one table indexed by the enumerator's
 * number. KeyName reads the table directly, while KeyFromName lowercases its input, rewrites
 * aliases to table spellings and scans for a match.
 */
#include "engine/input/keys.h"

#include <array>
#include <cctype>
#include <string>

namespace pe {
namespace {

// Position is the key's value, so "A" at index 1 names Key::A. Entries must follow the
// enumerators' order, and a list shorter than Key::Count would end in null pointers.
constexpr std::array<const char*, static_cast<std::size_t>(Key::Count)> kNames = {
    "None",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "Alpha0",
    "Alpha1",
    "Alpha2",
    "Alpha3",
    "Alpha4",
    "Alpha5",
    "Alpha6",
    "Alpha7",
    "Alpha8",
    "Alpha9",
    "Escape",
    "Return",
    "Space",
    "Tab",
    "Backspace",
    "Delete",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "LeftAlt",
    "RightAlt",
    "UpArrow",
    "DownArrow",
    "LeftArrow",
    "RightArrow",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "BackQuote",
    "Minus",
    "Equals",
    "Home",
    "End",
    "PageUp",
    "PageDown",
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    std::string n = Lower(name);
    if (n == "enter") n = "return";
    if (n == "esc" || n == "back") n = "escape";
    // A lone digit gets the table's prefix, so "1" becomes "alpha1".
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') n = "alpha" + n;
    // Starting at 1 leaves out Key::None, so the text "none" gives nullopt.
    for (std::size_t i = 1; i < kNames.size(); ++i)
        if (Lower(kNames[i]) == n) return static_cast<Key>(i);
    return std::nullopt;
}

const char* KeyName(Key key) {
    auto i = static_cast<std::size_t>(key);
    return i < kNames.size() ? kNames[i] : "None";
}

}  // namespace pe
