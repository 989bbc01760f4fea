/*
 * Evaluates a colour gradient whose colour keys and alpha keys live in two separate lists. SetKeys
 * cleans and sorts both, and Evaluate samples each at the same time through one shared template,
 * which relies on that sorted order.
 */
#include "engine/ui/gradient.h"

#include <algorithm>
#include <cmath>

namespace pe {
namespace {

template <typename Key, typename Value>
Value Sample(const std::vector<Key>& keys, float t, Gradient::Mode mode, Value Key::*field, Value fallback) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return keys.front().*field;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (t > b.time) continue;
        // Fixed mode shows each key's value up to and including its own time.
        if (mode == Gradient::Mode::Fixed) return b.*field;
        // With keys at 0.2 and 0.6, t = 0.3 gives a span of 0.4 and f = 0.25, a quarter of the way
        // from a to b.
        float span = b.time - a.time;
        float f = span > 0 ? (t - a.time) / span : 1.0f;
        return a.*field + (b.*field - a.*field) * f;
    }
    return keys.back().*field;
}

}  // namespace

Gradient::Gradient(Color from, Color to) {
    SetKeys({{Vec3(from), 0}, {Vec3(to), 1}}, {{from.w, 0}, {to.w, 1}});
}

void Gradient::SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas) {
    // Times must be finite before the sort, as a NaN would break its ordering; infinity becomes 0
    // too, not 1.
    for (auto& k : colors) k.time = std::isfinite(k.time) ? Clamp01(k.time) : 0.0f;
    for (auto& k : alphas) k.time = std::isfinite(k.time) ? Clamp01(k.time) : 0.0f;
    // Stable, so keys that share a time keep their given order and form a hard step.
    std::stable_sort(colors.begin(), colors.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphas.begin(), alphas.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    colors_ = std::move(colors);
    alphas_ = std::move(alphas);
}

Color Gradient::Evaluate(float t) const {
    t = std::isfinite(t) ? Clamp01(t) : 0.0f;
    Vec3 rgb = Sample(colors_, t, mode, &ColorKey::color, Vec3(1));
    float a = Sample(alphas_, t, mode, &AlphaKey::alpha, 1.0f);
    return {rgb, a};
}

}  // namespace pe
