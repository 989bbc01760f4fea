/*
 * Builds the row of page dots for a paged carousel and hands the carousel the row and both dot
 * sprites, which it needs to mark the current page. The two sprites are drawn in code and
 * registered with the world's resources under the interface sprite path when first asked for.
 */
#include "content/menus/carousel_pages.h"

#include <string>

#include "content/art/icons.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/shop/paged_carousels.h"

namespace content::carousel_pages {

namespace {

constexpr const char* kFilled = "PageDot";
constexpr const char* kHollow = "PageDotHollow";
constexpr float kDot = 18;

std::shared_ptr<const pe::Sprite> Dot(pe::Scene& scene, const char* name, bool filled) {
    pe::Resources& resources = scene.world().resources();
    const std::string path = std::string("Sprites/UI/") + name;
    // Registers the sprite only if the path is still free, so later rows in the same world load
    // the one already there.
    if (!resources.Exists(path))
        art::RegisterUISprite(
            resources, name,
            [filled] {
                return filled ? art::MakePanel(24, 24, 12, pe::Color(1, 0.85f, 0.4f, 1),
                                               pe::Color(1, 1, 1, 1), 2)
                              : art::MakePanel(24, 24, 12, pe::Color(0.3f, 0.3f, 0.3f, 0.6f),
                                               pe::Color(0.8f, 0.8f, 0.8f, 0.7f), 2);
            },
            24, 24);
    return resources.Load<pe::Sprite>(path);
}

}  // namespace

pe::Object& PageIndicators(pe::Scene& scene, pe::Object& parent, PagedCarousel& carousel, int pages,
                           pe::Vec2 at) {
    pe::Object& row = scene.Create("PageIcons", &parent);
    row.AddComponent<pe::Widget>().Place({0.5f, 0.5f}, at, {kDot * 2 * static_cast<float>(pages), kDot});
    // Both sprites are set before the loop, which reads unselectedPage for each dot.
    carousel.selectedPage = Dot(scene, kFilled, true);
    carousel.unselectedPage = Dot(scene, kHollow, false);
    for (int i = 0; i < pages; ++i) {
        auto& dot = scene.Create("PageIcon" + std::to_string(i), &row).AddComponent<pe::Image>();
        // Every dot starts hollow; no page is marked as current here.
        dot.sprite = carousel.unselectedPage;
        dot.raycastTarget = false;
        // Centres the row on x = 0 with a step of 36, twice the dot's size: three pages give -36,
        // 0 and 36, four give -54, -18, 18 and 54.
        const float x = (static_cast<float>(i) - static_cast<float>(pages - 1) / 2) * kDot * 2;
        dot.Place({0.5f, 0.5f}, {x, 0}, {kDot, kDot});
    }
    carousel.pageSelectionIcons = &row;
    return row;
}

}  // namespace content::carousel_pages
