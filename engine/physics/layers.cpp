/*
 * Keeps one process-wide table of 32 layer names, where a name's index is its layer number, and
 * builds bit masks from it.
 */
#include "engine/physics/layers.h"

#include <array>

#include "engine/core/log.h"

namespace pe {

namespace {
std::array<std::string, 32>& Names() {
    // Built on first use, so it is ready even for calls made while other statics are being
    // initialised.
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}
}  // namespace

void LayerMask::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) {
        Log::Error(Fmt("physics: layer {} is outside 0..31; name \"{}\" not set", layer, name));
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, which an empty query would otherwise match.
    if (name.empty()) return -1;
    const auto& names = Names();
    // If two layers share a name, the lowest number wins.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

uint32_t LayerMask::Get(std::initializer_list<std::string_view> names) {
    // Names on layers 0 and 3 give 1 | 8 = 9.
    uint32_t mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        if (layer < 0)
            Log::Warning(Fmt("physics: no layer is named \"{}\"; it adds nothing to the mask", n));
        else
            mask |= Of(layer);
    }
    return mask;
}

}  // namespace pe
