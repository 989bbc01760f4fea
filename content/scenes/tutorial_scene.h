#pragma once
// The tutorial hunt's own pieces, added to the rifle-hunt layout: its controller (the first harvest
// wins), the animals it places itself, the gold and experience a harvest brings, and the hint.
#include "content/scenes/hunt_scenes.h"

namespace pe {
class Image;
class Label;
class TweenPosition;
}  // namespace pe

namespace content {

namespace names {
inline constexpr const char* kTutorial = "TutorialLogic";  // VnTutorialLevelLogic
inline constexpr const char* kTutorialHint = "TutorialHint";
inline constexpr const char* kTutorialPanels = "TutorialPanels";  // VnTutorialControl
}  // namespace names

// What a harvest in the tutorial brings.
inline constexpr int kTutorialHarvestGold = 100;
inline constexpr int kTutorialHarvestExperience = 10;

struct TutorialWidgets {
    pe::Object& gamePanel;
    pe::Label& coins;
    pe::TweenPosition& coinTween;
    pe::Label& experience;
    pe::TweenPosition& experienceTween;
    pe::Image& dim;
};
void BuildTutorialController(pe::Scene& scene, const hunt_kit::Interface& ui, const TutorialWidgets& widgets);

}  // namespace content
