/*
 * Hands out two shared materials, each built on its first request and kept in a function-local
 * static, so a change made through one pointer shows everywhere.
 */
#include "content/art/palette.h"

namespace art::palette {

std::shared_ptr<pe::Material> VertexColored() {
    static const auto material = std::make_shared<pe::Material>();
    return material;
}

std::shared_ptr<pe::Material> VertexColoredTwoSided() {
    static const auto material = [] {
        auto m = std::make_shared<pe::Material>();
        m->doubleSided = true;
        return m;
    }();
    return material;
}

}  // namespace art::palette
