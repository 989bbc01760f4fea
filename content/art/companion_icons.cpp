#include "content/art/companion_icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/art/icons.h"
#include "engine/core/resources.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace art {
namespace {

using pe::Color;
using pe::Vec2;

// Signed distance to an ellipse-ish pad (a circle scaled on y): negative inside.
float Pad(Vec2 p, Vec2 c, float rx, float ry) {
    const Vec2 d((p.x - c.x) / rx, (p.y - c.y) / ry);
    return (glm::length(d) - 1) * std::min(rx, ry);
}

// Covers each pixel with `colour` where `inside` is negative, a one-pixel soft edge, over what is there.
void Fill(pe::Texture& t, const std::function<float(Vec2)>& inside, Color colour) {
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const float cover = pe::Clamp01(0.5f - inside(Vec2(x + 0.5f, y + 0.5f)));
            if (cover <= 0) continue;
            const Color under = t.GetPixel(x, y);
            const float a = colour.w * cover;
            const float outA = a + under.w * (1 - a);
            Color out(0);
            if (outA > 0)
                out = Color((colour.x * a + under.x * under.w * (1 - a)) / outA,
                            (colour.y * a + under.y * under.w * (1 - a)) / outA,
                            (colour.z * a + under.z * under.w * (1 - a)) / outA, outA);
            t.SetPixel(x, y, out);
        }
}

std::shared_ptr<pe::Texture> Paw(int n, bool searching) {
    auto t = std::make_shared<pe::Texture>(n, n, 0);
    t->name = searching ? kDogSearchSprite : kDogIdleSprite;
    const float s = static_cast<float>(n);
    const Vec2 c(s * 0.5f);
    // The round face of the button: dark at rest, the hunt's amber while the dog leads.
    const Color face = searching ? Color(0.95f, 0.62f, 0.15f, 0.95f) : Color(0.12f, 0.12f, 0.1f, 0.7f);
    Fill(
        *t, [=](Vec2 p) { return glm::length(p - c) - s * 0.47f; }, face);
    Fill(
        *t, [=](Vec2 p) { return std::abs(glm::length(p - c) - s * 0.45f) - s * 0.025f; },
        Color(1, 1, 1, 0.9f));
    const Color ink = searching ? Color(0.2f, 0.1f, 0.02f, 1) : Color(0.95f, 0.93f, 0.88f, 1);
    Fill(
        *t, [=](Vec2 p) { return Pad(p, c + Vec2(0, s * 0.12f), s * 0.17f, s * 0.14f); }, ink);
    const Vec2 toes[] = {{-0.2f, -0.08f}, {-0.08f, -0.2f}, {0.08f, -0.2f}, {0.2f, -0.08f}};
    for (Vec2 toe : toes)
        Fill(
            *t, [=](Vec2 p) { return Pad(p, c + toe * s, s * 0.065f, s * 0.08f); }, ink);
    return t;
}

// A plain white ring; the bow's gauge fills it radially and tints it.
std::shared_ptr<pe::Texture> Gauge(int n) {
    auto t = std::make_shared<pe::Texture>(n, n, 0);
    t->name = kBowGaugeSprite;
    const float s = static_cast<float>(n);
    const Vec2 c(s * 0.5f);
    Fill(
        *t, [=](Vec2 p) { return std::abs(glm::length(p - c) - s * 0.42f) - s * 0.05f; }, Color(1));
    return t;
}

}  // namespace

void RegisterCompanionIcons(pe::Resources& resources) {
    if (resources.Exists(std::string("Sprites/UI/") + kDogIdleSprite)) return;
    RegisterUISprite(
        resources, kDogIdleSprite, [] { return Paw(96, false); }, 96, 96);
    RegisterUISprite(
        resources, kDogSearchSprite, [] { return Paw(96, true); }, 96, 96);
    RegisterUISprite(
        resources, kBowGaugeSprite, [] { return Gauge(128); }, 128, 128);
}

}  // namespace art
