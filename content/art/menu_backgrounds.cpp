/*
 * Paints the menu backgrounds by sampling LocationView at noon and, for even numbers, turning each
 * sampled colour into a snowy one. Names already in the registry are not registered again, but
 * every sprite is loaded and returned. The flakes depend only on the position in the picture, so
 * painting again gives the same result.
 */
#include "content/art/menu_backgrounds.h"

#include <algorithm>
#include <cmath>

#include "content/art/shop_pictures.h"
#include "engine/core/resources.h"
#include "engine/ui/image.h"

namespace art {

namespace {

// Winter: a colder, paler scene, snow lying on the ground and hills (more of it lower down) and flakes in
// the air.
pe::Color Winter(pe::Color summer, float x, float y) {
    const float grey = (summer.x + summer.y + summer.z) / 3;
    const pe::Color cold(grey * 0.85f + 0.1f, grey * 0.9f + 0.12f, grey + 0.16f, summer.w);
    pe::Color c = summer + (cold - summer) * 0.7f;
    // Cover is capped at 0.85 near the bottom so the ground still shows through, and reaches zero
    // at about y = 0.82 (0.9 / 1.1).
    const float snow = std::clamp(0.9f - y * 1.1f, 0.0f, 0.85f);
    c = c + (pe::Color(0.95f, 0.97f, 1, 1) - c) * snow;
    // One flake in some cells of a grid over the picture.
    const float cx = x * 48, cy = y * 27;
    const float cell = std::floor(cx) * 12.9898f + std::floor(cy) * 78.233f;
    const float hash = std::fmod(std::fabs(std::sin(cell) * 43758.547f), 1.0f);
    // 27 / 48 * 1.78 is about 1, so on a 16:9 picture the flakes stay round, with a radius of 0.2
    // cell.
    const float dx = cx - std::floor(cx) - 0.5f, dy = (cy - std::floor(cy) - 0.5f) * 27 / 48 * 1.78f;
    if (hash < 0.15f && dx * dx + dy * dy < 0.04f) c = pe::Color(1, 1, 1, 1);
    c.w = summer.w;
    return c;
}

}  // namespace

std::string BackgroundPictureName(int number) { return "Background" + std::to_string(number); }

std::vector<std::shared_ptr<const pe::Sprite>> BackgroundPictures(pe::Resources& resources) {
    std::vector<std::shared_ptr<const pe::Sprite>> sprites;
    for (int n = 0; n < kBackgroundPictures; ++n) {
        const std::string name = BackgroundPictureName(n);
        // Number 3 gives location 1 and, being odd, summer.
        const int location = n / 2;
        const bool winter = n % 2 == 0;
        if (!resources.Exists("Sprites/UI/" + name))
            RegisterPicture(resources, name, 320, 180, [location, winter](float x, float y) {
                const pe::Color summer = LocationView(location, 0.5f, x, y);
                return winter ? Winter(summer, x, y) : summer;
            });
        sprites.push_back(resources.Load<pe::Sprite>("Sprites/UI/" + name));
    }
    return sprites;
}

}  // namespace art
