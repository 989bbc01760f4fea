/*
 * Makes the pieces that cards are built from: sprites found by short name, pictures, and clipped
 * views with a content object inside. CardRow builds on CardView and adds a carousel to the view,
 * so the view stays put and clips while the content moves beneath it.
 */
#include "content/menus/card_kit.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/snap_carousel.h"
#include "engine/ui/widget.h"

namespace content::card_kit {

std::shared_ptr<const pe::Sprite> Sprite(pe::Scene& scene, const std::string& name) {
    return scene.world().resources().Load<pe::Sprite>("Sprites/UI/" + name);
}

pe::Image& Picture(pe::Scene& scene, const std::string& name, pe::Object& parent, const std::string& sprite,
                   pe::Vec2 position, pe::Vec2 size, pe::Color color) {
    auto& image = scene.Create(name, &parent).AddComponent<pe::Image>();
    image.sprite = Sprite(scene, sprite);
    image.color = color;
    image.raycastTarget = false;
    image.preserveAspect = true;
    image.Place({0.5f, 0.5f}, position, size);
    return image;
}

pe::Widget& CardView(pe::Scene& scene, pe::Object& parent, const std::string& name, pe::Vec2 centre,
                     pe::Vec2 viewSize) {
    pe::Object& view = scene.Create(name, &parent);
    auto& viewImage = view.AddComponent<pe::Image>();
    viewImage.color = {0, 0, 0, 0.15f};
    viewImage.Place({0.5f, 0.5f}, centre, viewSize);
    viewImage.clipChildren = true;
    // The content gets no size here; the caller sets it, as CardRow does.
    return scene.Create("Content", &view).AddComponent<pe::Widget>();
}

pe::SnapCarousel& CardRow(pe::Scene& scene, pe::Object& parent, const std::string& name, pe::Vec2 centre,
                          pe::Vec2 viewSize, float spacing) {
    pe::Widget& content = CardView(scene, parent, name, centre, viewSize);
    // The content is one card step wide, not as wide as the whole row: a spacing of 200 in a view
    // 300 high gives 200 by 300.
    content.sizeDelta = {spacing, viewSize.y};
    // CardView returns the content, so the view is reached as its parent.
    auto& carousel = content.object().parent()->AddComponent<pe::SnapCarousel>();
    carousel.content = &content;
    carousel.spacing = spacing;
    return carousel;
}

}  // namespace content::card_kit
