#pragma once
// The choosing screens' carousels of a given kind (a fixed-position or a paged one) over a card view.
#include <string>

#include "content/menus/card_kit.h"
#include "engine/core/object.h"
#include "engine/ui/widget.h"

namespace content::carousel_kit {

// A carousel of kind `T` on a card view of `viewSize` centred `centre` from the parent's centre; its cards
// go under the carousel's content. The kind brings its own spacing.
template <typename T>
T& CarouselRow(pe::Scene& scene, pe::Object& parent, const std::string& name, pe::Vec2 centre,
               pe::Vec2 viewSize) {
    pe::Widget& content = card_kit::CardView(scene, parent, name, centre, viewSize);
    auto& carousel = content.object().parent()->AddComponent<T>();
    content.sizeDelta = {carousel.spacing, viewSize.y};
    carousel.content = &content;
    return carousel;
}

}  // namespace content::carousel_kit
