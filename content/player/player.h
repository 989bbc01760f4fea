#pragma once
// The hunter: the player template "Prefabs/Player/Hunter" (body, first-person controller, view and weapon
// cameras, the weapon holder and both input controllers) and the hunt's touch interface (movement and look
// sticks, shot, zoom, reload and run buttons) with the component that switches the hunt onto it.
namespace pe {
class Object;
class Scene;
class World;
}  // namespace pe

namespace content {

inline constexpr const char* kPlayerFolder = "Prefabs/Player/";
inline constexpr const char* kHunterName = "Hunter";
// Names of the touch interface's parts, for scripts and tests.
inline constexpr const char* kTouchInterfaceName = "MobileGUI";
inline constexpr const char* kMoveStickName = "MoveStick";
inline constexpr const char* kLookStickName = "LookStick";
inline constexpr const char* kShotButtonName = "ShotButton";
inline constexpr const char* kZoomButtonName = "ZoomButton";
inline constexpr const char* kReloadButtonName = "ReloadButton";
inline constexpr const char* kRunButtonName = "RunButton";

// Registers the player template under "Prefabs/Player/" (and the interface sprites it uses).
void RegisterPlayer(pe::World& world);

// Fills `root` (named after the template) with the hunter.
void BuildHunter(pe::Object& root);

// Builds the hunt's touch interface (hidden until the hunt switches onto it), the desktop key help and the
// SwitchControls that does the switch, into a hunt scene. Returns the interface's root.
pe::Object& BuildTouchControls(pe::Scene& scene);

}  // namespace content
