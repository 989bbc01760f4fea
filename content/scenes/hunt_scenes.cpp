#include "content/scenes/hunt_scenes.h"

#include "content/art/icons.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace content {

namespace {
// Fern Valley: soft green hills and mixed forest; Red Canyon: a red rock canyon floor between terraced
// walls, bare but for boulders, scrub and a few pines; Misty Marsh: low, wet, dense and foggy.
constexpr LocationLook kLocations[kHuntLocations] = {
    {"Fern Valley", 11, 16, 110, 70, 40, 70, 6, 0.0045f, &art::kMeadowPlace},
    {"Red Canyon", 23, 12, 14, 0, 150, 50, 8, 0.003f, &art::kCanyonPlace},
    {"Misty Marsh", 37, 8, 90, 110, 30, 110, 10, 0.012f, &art::kMarshPlace},
};
}  // namespace

const LocationLook& Location(int index) {
    // A bad index is logged and falls back to 0, so callers always get a valid entry.
    if (index < 0 || index >= kHuntLocations) {
        pe::Log::Error(pe::Fmt("there is no hunting location {}; the first one is used", index));
        index = 0;
    }
    return kLocations[index];
}

void RegisterHuntScenes(pe::World& world) {
    if (!world.resources().Exists("Sprites/UI/Panel")) art::RegisterArtResources(world.resources());
    auto add = [&](const char* name, std::function<void(pe::Scene&)> build) {
        // A name that can already be loaded keeps its builder, so registering twice adds nothing.
        if (!world.CanLoad(name)) world.AddToBuildList(name, std::move(build));
    };
    for (int i = 0; i < kHuntLocations; ++i) {
        // The index is captured by value, as the callback outlives the loop.
        add(kMissionSceneNames[i], [i](pe::Scene& s) { BuildMissionScene(s, i); });
        add(kHuntSceneNames[i], [i](pe::Scene& s) { BuildRifleHuntScene(s, i); });
    }
    add(kTutorialScene, BuildTutorialScene);
}

}  // namespace content
