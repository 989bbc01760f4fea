#pragma once
// A colour gradient: colour keys and alpha keys at times 0..1, blended between keys (or held until the
// next key), for health bars and the like.
#include <vector>

#include "engine/math/math.h"

namespace pe {

class Gradient {
  public:
    enum class Mode { Blend, Fixed };
    struct ColorKey {
        Vec3 color;
        float time;
    };
    struct AlphaKey {
        float alpha;
        float time;
    };

    Mode mode = Mode::Blend;

    // White and opaque throughout until keys are set.
    Gradient() = default;
    // A blend from one colour to another (alpha included).
    Gradient(Color from, Color to);

    // Keys are sorted by time; times are clamped to 0..1.
    void SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);
    const std::vector<ColorKey>& colorKeys() const { return colors_; }
    const std::vector<AlphaKey>& alphaKeys() const { return alphas_; }

    // The colour at time t (clamped to 0..1); before the first key its value, after the last key its value.
    Color Evaluate(float t) const;

  private:
    std::vector<ColorKey> colors_{{Vec3(1), 0}, {Vec3(1), 1}};
    std::vector<AlphaKey> alphas_{{1, 0}, {1, 1}};
};

}  // namespace pe
