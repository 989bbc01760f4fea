#pragma once
// The shapes of the species: one plan per body (two-legged or four-legged) with sizes, colours and
// features. Private to the animal builder and its clips.
#include "content/art/animals.h"
#include "engine/math/math.h"

namespace art::detail {

enum Feature : unsigned {
    kSail = 1u << 0,       // Concavenator's hump
    kBigJaw = 1u << 1,     // Giganotosaurus
    kDome = 1u << 2,       // Pachycephalosaurus
    kFrill = 1u << 3,      // Triceratops: frill and three horns
    kLongNeck = 1u << 4,   // Diplodocus
    kEars = 1u << 5,       // fox
    kAntlers = 1u << 6,    // deer
    kBushyTail = 1u << 7,  // fox
};

struct Plan {
    bool biped = true;
    float hipHeight = 2;   // metres
    float bodyLength = 4;  // hips to chest
    float bodyRadius = 0.8f;
    float bodyWidth = 0.7f;
    float neckLength = 1;
    float neckRadius = 0.3f;
    float neckRaiseDegrees = 30;
    float headLength = 1;
    float headRadius = 0.35f;
    float tailLength = 4;
    float tailRadius = 0.4f;
    float legRadius = 0.25f;
    float walkSpeed = 2;  // m/s
    float runSpeed = 6;
    pe::Color main{0.5f, 0.5f, 0.5f, 1};
    pe::Color belly{0.7f, 0.7f, 0.6f, 1};
    pe::Color accent{0.3f, 0.3f, 0.3f, 1};
    unsigned features = 0;
};

const Plan& PlanOf(Species species);

}  // namespace art::detail
