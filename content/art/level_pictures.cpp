/*
 * Paints a small landscape for each level and hands the pictures out as sprites. The level number
 * picks the location's palette, shifts the hills and sets the number of dots. LevelPictures
 * registers a painter under the level's name when none exists yet, then loads the sprite by that
 * name, so repeated calls reuse the registration.
 */
#include "content/art/level_pictures.h"

#include <cmath>

#include "content/art/icons.h"
#include "engine/core/resources.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace art {
namespace {

using pe::Color;

constexpr int kWidth = 160, kHeight = 100, kLevelsPerLocation = 5;

struct Palette {
    Color skyTop, skyLow, far, near;
};

// Fern Valley green, Red Canyon ochre, Misty Ridge blue-grey.
const Palette& PaletteOf(int location) {
    static const Palette palettes[] = {
        {{0.38f, 0.62f, 0.9f, 1}, {0.75f, 0.88f, 0.95f, 1}, {0.3f, 0.5f, 0.32f, 1}, {0.36f, 0.62f, 0.26f, 1}},
        {{0.55f, 0.6f, 0.85f, 1}, {0.98f, 0.8f, 0.6f, 1}, {0.62f, 0.36f, 0.22f, 1}, {0.78f, 0.5f, 0.26f, 1}},
        {{0.45f, 0.52f, 0.62f, 1},
         {0.82f, 0.85f, 0.88f, 1},
         {0.4f, 0.45f, 0.52f, 1},
         {0.3f, 0.42f, 0.36f, 1}},
    };
    // The palettes repeat from the fourth location on; a negative location would index before the
    // array.
    return palettes[location % 3];
}

// Clamping t holds the colour at b once t passes 1.
Color Mix(const Color& a, const Color& b, float t) { return a + (b - a) * pe::Clamp01(t); }

// Later assignments to c cover earlier ones, so the order runs from sky to dots. Level 7 gives
// location 1 and mission 2, hence three dots.
std::shared_ptr<pe::Texture> Picture(int level) {
    auto t = std::make_shared<pe::Texture>(kWidth, kHeight, 0xFF);
    t->name = LevelPictureName(level);
    const int location = level / kLevelsPerLocation, mission = level % kLevelsPerLocation;
    const Palette& p = PaletteOf(location);
    const float phase = 0.9f * static_cast<float>(level);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const float u = static_cast<float>(x) / kWidth, v = static_cast<float>(y) / kHeight;
            const float farHill = 0.52f + 0.1f * std::sin(u * 7 + phase) + 0.04f * std::sin(u * 19 + phase);
            const float nearHill = 0.72f + 0.08f * std::sin(u * 4 - phase) + 0.03f * std::sin(u * 13);
            // Scaling v by 0.62, about height over width, keeps the sun round.
            const float sun = glm::length(pe::Vec2(u - 0.78f, (v - 0.22f) * 0.62f));
            // The sky reaches its low colour at v = 0.625.
            Color c = Mix(p.skyTop, p.skyLow, v * 1.6f);
            if (sun < 0.07f) c = Color(1.0f, 0.93f, 0.7f, 1);
            if (v > farHill) c = Mix(p.far, p.skyLow, 0.25f);
            // The near hill darkens with depth below its crest: 0.2 down mixes in 16 percent
            // black.
            if (v > nearHill) c = Mix(p.near, Color(0, 0, 0, 1), (v - nearHill) * 0.8f);
            // The mission's dots along the bottom edge: filled up to this level.
            for (int d = 0; d <= mission; ++d) {
                // Dots sit 12.8 pixels apart with a radius of 4, so they never touch.
                const float cx = 0.12f + 0.08f * static_cast<float>(d);
                if (glm::length(pe::Vec2((u - cx) * kWidth, (v - 0.88f) * kHeight)) < 4)
                    c = Color(1, 1, 1, 1);
            }
            t->SetPixel(x, y, c);
        }
    return t;
}

}  // namespace

std::string LevelPictureName(int level) { return "LevelPicture" + std::to_string(level); }

// The result's index is the level; a count of zero gives an empty list.
std::vector<std::shared_ptr<const pe::Sprite>> LevelPictures(pe::Resources& resources, int count) {
    std::vector<std::shared_ptr<const pe::Sprite>> out;
    for (int level = 0; level < count; ++level) {
        const std::string name = LevelPictureName(level);
        if (!resources.Exists("Sprites/UI/" + name))
            RegisterUISprite(
                resources, name, [level] { return Picture(level); }, kWidth, kHeight);
        out.push_back(resources.Load<pe::Sprite>("Sprites/UI/" + name));
    }
    return out;
}

}  // namespace art
