/*
 * Paints pictures pixel by pixel from colour functions and registers each as a texture with a
 * sprite that refers to it. Shapes are signed distances, negative inside: Inside turns a distance
 * into coverage and Over lays a colour on what is already there, so the order of the Over calls is
 * the order of the layers, back to front. Registering stores only factories; the painting happens
 * when a texture's factory runs. LocationView serves the location and mission pictures here and is
 * also open to other painters.
 */
#include "content/art/shop_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/resources.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace art {

using pe::Color;
using pe::Vec2;

namespace {

// Paints a w × h picture from `colour(x, y)`, with x and y in 0..1 and y = 0 at the bottom.
std::shared_ptr<pe::Texture> Paint(int w, int h, const std::string& name,
                                   const std::function<Color(float x, float y)>& colour) {
    auto t = std::make_shared<pe::Texture>(w, h, 0);
    t->name = name;
    auto& px = t->EditPixels();
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            // Samples at pixel centres, so x and y never quite reach 0 or 1.
            const float x = (static_cast<float>(col) + 0.5f) / static_cast<float>(w);
            // Pixel rows are stored from the top down while painters count y upwards, hence the
            // flip.
            const float y = 1 - (static_cast<float>(row) + 0.5f) / static_cast<float>(h);
            const Color c = colour(x, y);
            uint8_t* d = &px[(static_cast<std::size_t>(row) * static_cast<std::size_t>(w) +
                              static_cast<std::size_t>(col)) *
                             4];
            // Clamping first keeps the cast within a byte, and the added 0.5 rounds to nearest
            // instead of cutting off.
            for (int i = 0; i < 4; ++i) d[i] = static_cast<uint8_t>(pe::Clamp01(c[i]) * 255 + 0.5f);
        }
    return t;
}

// `t` is clamped, so callers may pass shares outside 0..1 without overshooting either colour.
Color Mix(Color a, Color b, float t) { return a + (b - a) * pe::Clamp01(t); }
// 1 inside, 0 outside, with a one-pixel-ish soft edge for a distance `d` (negative inside) in picture units.
float Inside(float d, float edge = 0.006f) { return pe::Clamp01(0.5f - d / edge); }
// Distance to a rectangle as the largest overshoot past its four sides: negative inside, zero on
// the edge. Taking the max of two such distances keeps only the area that both shapes share.
float Box(float x, float y, float x0, float y0, float x1, float y1) {
    return std::max(std::max(x0 - x, x - x1), std::max(y0 - y, y - y1));
}
// Alpha takes the larger of the two values, so painting over an opaque area never makes it
// see-through, while a shape on the empty canvas brings its own coverage.
Color Over(Color under, Color over, float amount) {
    Color c = Mix(under, over, amount * over.w);
    c.w = std::max(under.w, amount * over.w);
    return c;
}

// Colours of one location's layers; `fog` is the share of sky mixed into the far hills, and
// `canyon` chooses the formula for the hill outlines.
struct Place {
    Color skyTop, skyLow, far, near, ground;
    float fog;
    bool canyon;
};
// Indexed by location number, so the order matters. Raising kPictureLocations without adding an
// entry would leave a zeroed, black place at the end.
const Place kPlaces[kPictureLocations] = {
    // Fern Valley: green hills under a clear sky.
    {{0.35f, 0.58f, 0.86f, 1},
     {0.78f, 0.88f, 0.95f, 1},
     {0.36f, 0.55f, 0.38f, 1},
     {0.22f, 0.45f, 0.2f, 1},
     {0.3f, 0.52f, 0.22f, 1},
     0.1f,
     false},
    // Red Canyon: red rock walls and a warm sky.
    {{0.55f, 0.62f, 0.8f, 1},
     {0.98f, 0.8f, 0.6f, 1},
     {0.72f, 0.36f, 0.22f, 1},
     {0.58f, 0.24f, 0.14f, 1},
     {0.76f, 0.5f, 0.32f, 1},
     0.05f,
     true},
    // Misty Marsh: water and reeds in fog.
    {{0.6f, 0.66f, 0.68f, 1},
     {0.82f, 0.85f, 0.84f, 1},
     {0.42f, 0.5f, 0.44f, 1},
     {0.26f, 0.36f, 0.28f, 1},
     {0.3f, 0.42f, 0.44f, 1},
     0.55f,
     false},
};

// A weapon seen from the side: stock, receiver and barrel, and what sets each apart.
Color WeaponPortrait(int weapon, float x, float y) {
    const Color wood(0.5f, 0.3f, 0.15f, 1), steel(0.25f, 0.27f, 0.3f, 1), dark(0.12f, 0.13f, 0.14f, 1);
    Color c(0, 0, 0, 0);
    const bool shotgun = weapon == 2 || weapon == 3;
    const float barrelEnd = weapon == 4 ? 0.97f : shotgun ? 0.9f : 0.93f;
    const float barrelThick = shotgun ? 0.035f : 0.02f;
    // Stock: a wedge from the butt to the grip.
    const float stockTop = 0.52f - (x - 0.05f) * 0.1f;
    // The two slanted lines close in on each other: 0.32 to 0.52 at the butt (x = 0.05), but only
    // about 0.475 to 0.489 at x = 0.36.
    const float stockBottom = 0.32f + (x - 0.05f) * 0.5f;
    c = Over(c, wood,
             Inside(std::max(Box(x, y, 0.05f, 0.3f, 0.36f, 0.56f), std::max(y - stockTop, stockBottom - y))));
    c = Over(c, steel, Inside(Box(x, y, 0.34f, 0.44f, 0.55f, 0.56f)));  // receiver
    c = Over(c, steel, Inside(Box(x, y, 0.5f, 0.5f - barrelThick, barrelEnd, 0.5f + barrelThick)));
    // `barrelThick` is half the thickness, so this second barrel spans y 0.395 to 0.465 and
    // touches the underside of the first. The fore-end must come later to cover part of it.
    if (weapon == 2)
        c = Over(c, steel, Inside(Box(x, y, 0.5f, 0.5f - 3 * barrelThick, barrelEnd, 0.5f - barrelThick)));
    c = Over(c, wood, Inside(Box(x, y, 0.55f, 0.42f, weapon == 3 ? 0.8f : 0.72f, 0.48f)));  // fore-end
    if (weapon == 3) c = Over(c, dark, Inside(Box(x, y, 0.62f, 0.41f, 0.78f, 0.43f)));      // pump grip
    if (weapon == 1) c = Over(c, dark, Inside(Box(x, y, 0.42f, 0.28f, 0.48f, 0.44f)));      // magazine
    if (weapon == 0 || weapon == 4) c = Over(c, dark, Inside(Box(x, y, 0.5f, 0.56f, 0.52f, 0.62f)));  // bolt
    if (weapon == 4) {
        // The scope on its rings.
        c = Over(c, dark, Inside(Box(x, y, 0.36f, 0.6f, 0.62f, 0.67f)));
        c = Over(c, dark, Inside(Box(x, y, 0.33f, 0.59f, 0.37f, 0.69f)));
        c = Over(c, dark, Inside(Box(x, y, 0.6f, 0.58f, 0.66f, 0.7f)));
    }
    // The absolute value turns a disc into a ring, here from radius 0.032 to 0.048. Distances are
    // in picture units, so on a 256 × 128 picture the ring comes out twice as wide as it is high.
    c = Over(c, dark,
             Inside(std::fabs(glm::length(Vec2(x, y) - Vec2(0.42f, 0.42f)) - 0.04f) - 0.008f));  // guard
    return c;
}

// A backpack: the bag, its flap and straps, bigger with its capacity.
Color BackpackPortrait(int backpack, float x, float y) {
    // Backpacks 0, 1 and 2 get heights of 0.55, 0.7 and 0.85; with the base at 0.15 the largest
    // just reaches the top of the picture.
    const float size = 0.55f + 0.15f * static_cast<float>(backpack);
    const float half = size * 0.35f;
    const Color canvas = Mix(Color(0.45f, 0.38f, 0.22f, 1), Color(0.3f, 0.36f, 0.2f, 1), backpack * 0.5f);
    Color c(0, 0, 0, 0);
    const float top = 0.15f + size;
    // Taking `r` off a distance moves the edge outwards by `r`. The body is inset by 0.04 and
    // grown back by 0.04; the flap is inset by 0.02 but grown by 0.03, so it overhangs the body by
    // 0.01 on each side.
    auto round = [](float d, float r) { return d - r; };
    c = Over(c, canvas,
             Inside(round(Box(x, y, 0.5f - half + 0.04f, 0.15f + 0.04f, 0.5f + half - 0.04f, top - 0.04f),
                          0.04f)));
    c = Over(
        c, Mix(canvas, Color(0, 0, 0, 1), 0.25f),
        Inside(round(Box(x, y, 0.5f - half + 0.02f, top - size * 0.35f, 0.5f + half - 0.02f, top - 0.02f),
                     0.03f)));
    for (float sx : {0.5f - half * 0.5f, 0.5f + half * 0.5f})
        c = Over(c, Color(0.2f, 0.16f, 0.1f, 1),
                 Inside(Box(x, y, sx - 0.015f, 0.2f, sx + 0.015f, top - 0.05f)));
    for (int pocket = 0; pocket < backpack; ++pocket) {
        // Centres the row of pockets: one sits at 0.5, two sit at 0.4 and 0.6. Backpack 0 has
        // none.
        const float px = 0.5f + (static_cast<float>(pocket) - 0.5f * static_cast<float>(backpack - 1)) * 0.2f;
        c = Over(c, Mix(canvas, Color(1, 1, 1, 1), 0.15f),
                 Inside(Box(x, y, px - 0.07f, 0.22f, px + 0.07f, 0.36f)));
    }
    return c;
}

void Register(pe::Resources& resources, const std::string& name, int w, int h,
              std::function<Color(float, float)> colour) {
    const std::string texture = "Textures/UI/" + name;
    // Everything is captured by value because the factory can run long after this call has
    // returned.
    resources.Register<pe::Texture>(texture, [name, w, h, colour] { return Paint(w, h, name, colour); });
    resources.Register<pe::Sprite>("Sprites/UI/" + name, [name, texture, w, h] {
        auto s = std::make_shared<pe::Sprite>();
        s->name = name;
        // The sprite holds the texture's registered path, so both registrations must use the same
        // string.
        s->texture = texture;
        s->size = Vec2(static_cast<float>(w), static_cast<float>(h));
        return s;
    });
}

}  // namespace

void RegisterPicture(pe::Resources& resources, const std::string& name, int w, int h,
                     std::function<Color(float, float)> colour) {
    Register(resources, name, w, h, std::move(colour));
}

// A location's view; `hour` in 0..1 tints the sky from dawn through noon to dusk (missions differ by it).
Color LocationView(int location, float hour, float x, float y) {
    // Numbers outside the table fall back to the nearest entry instead of reading past it.
    const Place& p = kPlaces[std::clamp(location, 0, kPictureLocations - 1)];
    const float warm = std::fabs(hour - 0.5f) * 2;  // 0 at noon, 1 at dawn and dusk
    Color sky = Mix(p.skyLow, p.skyTop, y);
    // The glow fades with height: at hour 0.1 `warm` is 0.8, giving a share of 0.36 at the bottom
    // and none at the top.
    sky = Mix(sky, Color(0.95f, 0.55f, 0.35f, 1), warm * 0.45f * (1 - y));
    // The sun moves across the sky with the hour.
    const Vec2 sun(0.1f + 0.8f * hour, 0.55f + 0.35f * (1 - warm));
    // The sun joins the sky before any hill is painted, so the hills can hide it. At noon it
    // stands at (0.5, 0.9), at hour 0.1 at (0.18, 0.62).
    sky = Over(sky, Color(1, 0.95f, 0.75f, 1), Inside(glm::length(Vec2(x, y) - sun) - 0.06f, 0.01f));
    Color c = sky;
    float farHill, nearHill;
    if (p.canyon) {
        // Steep walls either side of a gorge.
        const float wall = std::pow(std::fabs(x - 0.5f) * 2, 3.0f);
        farHill = 0.35f + 0.45f * wall + 0.03f * std::sin(x * 40);
        // Centred on 0.45 rather than 0.5, which makes the walls uneven: about 0.53 high at the
        // left edge, but about 1.15, beyond the top of the picture, at the right.
        nearHill = 0.18f + 0.6f * std::pow(std::fabs(x - 0.45f) * 2, 5.0f);
    } else {
        // `location` shifts the phase of the waves, so places sharing this formula get different
        // outlines.
        farHill = 0.42f + 0.07f * std::sin(x * 7 + location) + 0.04f * std::sin(x * 17);
        nearHill = 0.3f + 0.08f * std::sin(x * 5 + 2 + location) + 0.03f * std::sin(x * 23);
    }
    c = Over(c, Mix(p.far, sky, p.fog), Inside(y - farHill));
    c = Over(c, p.near, Inside(y - nearHill));
    if (location == 2) {
        // Water in the foreground, with reeds.
        c = Over(c, Mix(Color(0.35f, 0.5f, 0.55f, 1), sky, 0.3f), Inside(y - 0.16f));
        // Splits the width into 23 columns with one reed in the middle of each, 0.08 of a column
        // wide. The max below cuts the reeds off at a wavy height between 0.21 and 0.31.
        const float reed = std::fabs(std::fmod(x * 23, 1.0f) - 0.5f) - 0.04f;
        c = Over(c, p.near, Inside(std::max(reed, y - 0.26f - 0.05f * std::sin(x * 31)), 0.01f));
    } else {
        c = Over(c, p.ground, Inside(y - 0.12f));
    }
    // The haze grows with height, from nothing at the bottom to half of `fog` at the top: 0.275
    // for the marsh.
    return Mix(c, sky, p.fog * 0.5f * y);
}

std::string WeaponPicture(int weapon) { return "Weapon" + std::to_string(weapon); }
std::string BackpackPicture(int backpack) { return "Backpack" + std::to_string(backpack); }
std::string LocationPicture(int location) { return "Location" + std::to_string(location); }
std::string MissionPicture(int location, int mission) {
    return "Mission" + std::to_string(location) + "_" + std::to_string(mission);
}

void RegisterShopPictures(pe::Resources& resources) {
    for (int w = 0; w < kPictureWeapons; ++w)
        Register(resources, WeaponPicture(w), 256, 128,
                 [w](float x, float y) { return WeaponPortrait(w, x, y); });
    for (int b = 0; b < kPictureBackpacks; ++b)
        Register(resources, BackpackPicture(b), 128, 128,
                 [b](float x, float y) { return BackpackPortrait(b, x, y); });
    for (int l = 0; l < kPictureLocations; ++l) {
        Register(resources, LocationPicture(l), 320, 180,
                 [l](float x, float y) { return LocationView(l, 0.5f, x, y); });
        for (int m = 0; m < kPictureMissions; ++m) {
            // Missions 0 to 4 fall at hours 0.1, 0.3, 0.5, 0.7 and 0.9, so the middle one is at
            // noon.
            const float hour = 0.1f + 0.8f * static_cast<float>(m) / (kPictureMissions - 1);
            Register(resources, MissionPicture(l, m), 224, 126,
                     [l, hour](float x, float y) { return LocationView(l, hour, x, y); });
        }
    }
}

}  // namespace art
