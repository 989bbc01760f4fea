/*
 * Hangs a hidden screen marker on the truck and gives it to an ExitPointer placed on the HUD's
 * exit icon, which links the two displays. The mission receives the same door sprite, so its own
 * display matches the marker.
 */
#include "content/scenes/exit_marker.h"

#include <string>

#include "content/art/icons.h"
#include "content/scenes/hunt_scenes.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/kits/screen_marker.h"
#include "engine/ui/image.h"
#include "game/hud/exit_pointer.h"
#include "game/level/vn_game_logics.h"

namespace content::hunt_kit {

namespace {
// Over the door's top edge, so the icon does not hide the door it marks.
constexpr float kMarkerHeightM = 2.7f;
const pe::Color kExitGold(1, 0.85f, 0.3f, 1);
}  // namespace

void AddExitMarker(pe::Object& vehicle, pe::Object& hudIcon, VnGameLogics& mission) {
    pe::Resources& resources = vehicle.world().resources();
    auto sprite = [&](art::Icon icon) {
        return resources.Load<pe::Sprite>(std::string("Sprites/UI/") + art::IconName(icon));
    };
    // A vehicle without that child still gets a marker: it hangs on the vehicle itself, with the
    // same 2.7 m offset.
    pe::Object* door = vehicle.FindChild(names::kExitDoor);
    pe::Object& at = vehicle.scene().Create("ExitDoorMarker", door ? door : &vehicle);
    auto& marker = at.AddComponent<pe::ScreenMarker>();
    marker.icon = sprite(art::Icon::Door);
    marker.arrow = sprite(art::Icon::OffscreenArrow);
    marker.worldOffset = pe::Vec3(0, kMarkerHeightM, 0);
    marker.color = kExitGold;
    marker.iconSizePixels = 44;
    // Starts hidden, because the exit is not open when the scene is built.
    marker.Hide();
    hudIcon.AddComponent<ExitPointer>().marker = &marker;
    mission.exitSprite = sprite(art::Icon::Door);
}

}  // namespace content::hunt_kit
