#pragma once
// How a surface looks: base colour times vertex colour times texture, times a tint that game code animates
// (the "_TintColor" property), lit by the sun unless unlit, and blended when transparent.
#include <memory>
#include <string_view>

#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace pe {

class Material {
  public:
    Color color{1, 1, 1, 1};
    Color tint{1, 1, 1, 1};
    std::shared_ptr<Texture> texture;  // null: white
    bool transparent = false;          // alpha-blended, drawn after opaque geometry, far to near
    bool unlit = false;                // ignores the sun (sky-lit signs, muzzle flashes)
    bool doubleSided = false;          // leaves and grass blades are seen from both sides
    float fogFactor = 1;               // 0: fog does not reach it (a held item drawn in front of the eye)

    // Sets a colour by its shader property name: "_Color" (base) or "_TintColor" (tint). Returns false for an
    // unknown name and changes nothing.
    bool SetColor(std::string_view property, const Color& c) {
        if (property == "_Color") {
            color = c;
        } else if (property == "_TintColor") {
            tint = c;
        } else {
            return false;
        }
        return true;
    }
    Color GetColor(std::string_view property) const { return property == "_TintColor" ? tint : color; }

    // A transparent copy with the given alpha (fading corpses, ghosts of placed objects).
    std::shared_ptr<Material> TransparentCopy(float alpha) const {
        auto m = std::make_shared<Material>(*this);
        m->transparent = true;
        m->color.w *= alpha;
        return m;
    }
};

}  // namespace pe
