#pragma once
// The mission hunt's two helps: the info panel behind the pause screen's "i" button (the location's picture
// and the mission's number, with a way back), and the hint about skins and the truck's doors that slides
// in at the bottom until the player has closed it once.
namespace pe {
class Scene;
}

namespace content {

namespace hunt_kit {
struct Interface;
}

namespace names {
inline constexpr const char* kInfoButton = "InfoButton";
inline constexpr const char* kInfoPanel = "MissionInfoPanel";  // the faded group
inline constexpr const char* kInfoControl = "MissionInfo";     // VnInfoPanel
inline constexpr const char* kInfoTitle = "MissionInfoTitle";
inline constexpr const char* kInfoBack = "MissionInfoBack";
inline constexpr const char* kHint = "MissionHint";  // Hint
inline constexpr const char* kHintPanel = "HintPanel";
inline constexpr const char* kHintClose = "HintClose";
}  // namespace names

void AddMissionInfo(pe::Scene& scene, const hunt_kit::Interface& ui);

}  // namespace content
