#pragma once
// Whether the interface on the screen now can be read: each text as the renderer would draw it stays on
// the screen, is not too small for the screen's height, and does not run into another text; and each open
// panel holds its own widgets inside its frame, with nothing else drawn over it.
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

// One line per problem; empty when everything reads. An open panel is a shown image whose object's name
// ends in "Panel": a widget below it that reaches outside its frame, or a widget from elsewhere drawn on
// top of it, is a problem.
std::vector<std::string> ReadabilityProblems(pe::World& world, int screenWidth, int screenHeight,
                                             const ReadabilityRules& rules = {});

}  // namespace runtime
