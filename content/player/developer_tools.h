#pragma once
// The hunt's development tools: the console opened by ten taps on the zoom button (only in development
// runs) with its command hub, and the frame counter (development runs, or the "showFps" setting).
namespace pe {
class Button;
class Object;
class Scene;
}  // namespace pe

namespace content {

// The console's command words: "speed12" sets the walking speed, "switchTrue" shows the switch button.
inline constexpr const char* kConsoleSpeedKey = "speed";
inline constexpr const char* kConsoleSwitchKey = "switch";
// A bool preference (1 / 0): the frame counter shows in release runs too.
inline constexpr const char* kShowFpsKey = "showFps";

void AddDeveloperTools(pe::Scene& scene, pe::Object& touchInterface, pe::Button& zoomButton);

// The current mission's numbers on the pause panel: skins asked for, gold paid, minutes given.
void AddMissionParams(pe::Scene& scene, pe::Object& pausePanel);

}  // namespace content
