#pragma once
// How each hunting place looks beyond its relief and its plants: the ground's colours, the rock, canyon
// walls, standing water, the sky and the fog. A location names one of these.
#include "engine/math/math.h"

namespace art {

using pe::Color;

// The ground's colours by kind of surface (see Terrain's colouring).
struct GroundColors {
    Color grassDark{0.26f, 0.42f, 0.16f, 1};
    Color grassLight{0.42f, 0.58f, 0.22f, 1};
    Color grassDry{0.62f, 0.60f, 0.32f, 1};
    Color dirt{0.46f, 0.36f, 0.24f, 1};
    Color rock{0.50f, 0.49f, 0.46f, 1};
    Color strata{0.50f, 0.49f, 0.46f, 1};  // every other band of a cliff face
    Color shore{0.76f, 0.70f, 0.52f, 1};
};

struct PlaceLook {
    GroundColors ground;
    Color rockTint{1, 1, 1, 1};  // the scattered rocks' colour times this
    // Walls along both sides of the valley, this high, rising where the ground is `canyonFloorShare` of
    // the half-width from the valley's winding axis; stepped in terraces of `terraceMetres`.
    float canyonWallMetres = 0;
    float canyonFloorShare = 0.8f;
    float terraceMetres = 0;
    // Standing water up to this height (below the ground's lowest: none).
    float waterLevel = -100;
    Color water{0.30f, 0.44f, 0.46f, 0.82f};
    Color fogColor{0.70f, 0.78f, 0.85f, 1};
    Color skyTop{0.22f, 0.42f, 0.78f, 1};
    Color skyHorizon{0.72f, 0.82f, 0.90f, 1};
};

// Green rolling meadows under a clear sky.
inline constexpr PlaceLook kMeadowPlace{
    .ground = {.grassDark = {0.20f, 0.42f, 0.13f, 1}, .grassLight = {0.38f, 0.62f, 0.20f, 1}}};

// Red sandstone: rust-red ground, banded cliffs in terraces, a warm haze.
inline constexpr PlaceLook kCanyonPlace{.ground = {.grassDark = {0.56f, 0.30f, 0.18f, 1},
                                                   .grassLight = {0.70f, 0.42f, 0.25f, 1},
                                                   .grassDry = {0.80f, 0.56f, 0.34f, 1},
                                                   .dirt = {0.62f, 0.33f, 0.20f, 1},
                                                   .rock = {0.64f, 0.28f, 0.17f, 1},
                                                   .strata = {0.80f, 0.47f, 0.28f, 1},
                                                   .shore = {0.80f, 0.62f, 0.40f, 1}},
                                        .rockTint = {1.35f, 0.78f, 0.62f, 1},
                                        .canyonWallMetres = 34,
                                        .canyonFloorShare = 0.74f,
                                        .terraceMetres = 8.5f,
                                        .fogColor = {0.86f, 0.70f, 0.56f, 1},
                                        .skyTop = {0.30f, 0.46f, 0.72f, 1},
                                        .skyHorizon = {0.92f, 0.78f, 0.62f, 1}};

// A wet lowland: dark mossy ground, pools of still water in every hollow, a grey-green fog.
inline constexpr PlaceLook kMarshPlace{.ground = {.grassDark = {0.16f, 0.28f, 0.14f, 1},
                                                  .grassLight = {0.28f, 0.40f, 0.20f, 1},
                                                  .grassDry = {0.36f, 0.40f, 0.26f, 1},
                                                  .dirt = {0.30f, 0.27f, 0.18f, 1},
                                                  .shore = {0.30f, 0.28f, 0.20f, 1}},
                                       .rockTint = {0.8f, 0.9f, 0.8f, 1},
                                       .waterLevel = 0.3f,
                                       .fogColor = {0.62f, 0.68f, 0.64f, 1},
                                       .skyTop = {0.46f, 0.54f, 0.60f, 1},
                                       .skyHorizon = {0.68f, 0.74f, 0.72f, 1}};

}  // namespace art
