#pragma once
// The showcase's valley: trees, rocks and grass round a clearing under a sky, three dinosaurs walking
// their rounds across it, the sun and a camera looking over it. The demo scene shows it whole; the
// title screen shows a lighter copy behind its buttons.
namespace pe {
class Object;
class Scene;
}  // namespace pe

namespace content {

struct ShowcaseOptions {
    float plantShare = 1;  // the share of the trees, rocks and bushes planted
    bool grass = true;     // the grass clumps (the most numerous props)
};

// Builds the valley into `scene`; returns its camera's object ("MainCamera").
pe::Object& BuildShowcaseValley(pe::Scene& scene, const ShowcaseOptions& options);

}  // namespace content
