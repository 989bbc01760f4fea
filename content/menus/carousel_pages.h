#pragma once
// The page indicators of a paged carousel: a row of dots, the current page's filled.
#include "engine/math/math.h"

namespace pe {
class Object;
class Scene;
}  // namespace pe
class PagedCarousel;

namespace content::carousel_pages {

// A row "PageIcons" of `pages` dots centred `at` from the parent's centre, given to `carousel` with the
// filled and the hollow dot as its pictures.
pe::Object& PageIndicators(pe::Scene& scene, pe::Object& parent, PagedCarousel& carousel, int pages,
                           pe::Vec2 at);

}  // namespace content::carousel_pages
