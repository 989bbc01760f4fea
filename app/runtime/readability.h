#pragma once
// Whether the interface on the screen now can be read: each text as the renderer would draw it stays on
// the screen, is not too small for the screen's height, and does not run into another text.
#include <string>
#include <vector>

namespace pe {
class World;
}

namespace runtime {

struct ReadabilityRules {
    // The smallest text, in pixels on a screen 720 pixels high (scaled with the screen's height).
    float minimumPixelsAt720 = 12;
    // Two texts overlap when their inked boxes share more than this part of the smaller one.
    float overlapShare = 0.2f;
};

// One line per problem; empty when everything reads.
std::vector<std::string> ReadabilityProblems(pe::World& world, int screenWidth, int screenHeight,
                                             const ReadabilityRules& rules = {});

}  // namespace runtime
