#pragma once
// The art kit's colours and its shared materials. Props share one vertex-coloured material so the renderer
// can merge a whole forest into a few static batches.
#include <memory>

#include "engine/math/math.h"
#include "engine/render/material.h"

namespace art::palette {

using pe::Color;

inline constexpr Color kGrassDark{0.26f, 0.42f, 0.16f, 1};
inline constexpr Color kGrassLight{0.42f, 0.58f, 0.22f, 1};
inline constexpr Color kGrassDry{0.62f, 0.60f, 0.32f, 1};
inline constexpr Color kDirt{0.46f, 0.36f, 0.24f, 1};
inline constexpr Color kRock{0.50f, 0.49f, 0.46f, 1};
inline constexpr Color kRockDark{0.38f, 0.37f, 0.35f, 1};
inline constexpr Color kSand{0.76f, 0.70f, 0.52f, 1};
inline constexpr Color kBark{0.36f, 0.25f, 0.16f, 1};
inline constexpr Color kPine{0.13f, 0.33f, 0.18f, 1};
inline constexpr Color kLeaf{0.25f, 0.48f, 0.17f, 1};
inline constexpr Color kFern{0.30f, 0.52f, 0.20f, 1};

// One lit material that shows vertex colours (terrain, trees, rocks, grass, bodies).
std::shared_ptr<pe::Material> VertexColored();
// The same, drawn from both sides (grass blades and leaf cards).
std::shared_ptr<pe::Material> VertexColoredTwoSided();

}  // namespace art::palette
