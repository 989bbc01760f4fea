// A location's mission scene: the valley with its spawn points, the goal list, the clock, the reward
// labels on the win screen, and the mission controller that ties them to the current mission's record.
#include "content/art/icons.h"
#include "content/level/level_data.h"
#include "content/menus/menu_kit.h"
#include "content/menus/settings_panel.h"
#include "content/scenes/camp_backpack.h"
#include "content/scenes/dog_wiring.h"
#include "content/scenes/exit_marker.h"
#include "content/scenes/hunt_panels.h"
#include "content/scenes/hunt_scenes.h"
#include "content/scenes/mission_info_wiring.h"
#include "content/scenes/weather_wiring.h"
#include "content/sounds/music_library.h"
#include "content/sounds/sound_library.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/audio/sound_player.h"
#include "game/audio/volume_controll.h"
#include "game/core/events/pick_up_events.h"
#include "game/core/mission.h"
#include "game/level/flag.h"
#include "game/level/vn_game_logics.h"
#include "game/menus/n_game_menu.h"
#include "game/menus/vn_template_ui.h"

namespace content {
namespace {

namespace kit = content::menu_kit;
using pe::Vec2;

constexpr float kValleyMetres = 200;
constexpr int kRespawnPoints = 5;
constexpr float kRowWidth = 300;
constexpr float kRowHeight = 40;

std::shared_ptr<const pe::Sprite> IconSprite(pe::World& world, art::Icon icon) {
    return world.resources().Load<pe::Sprite>(std::string("Sprites/UI/") + art::IconName(icon));
}

// The icon of each goal slot: the species (slots 0 to 6), the trophy, head shots, no miss, skins and the
// weapons.
art::Icon SlotIcon(int slot) {
    if (slot < 7) return art::Icon::AnimalMarker;
    if (slot == 7) return art::Icon::Trophy;
    if (slot == kHeadshotTaskSlot || slot == kMissTaskSlot) return art::Icon::Crosshair;
    if (slot == 10) return art::Icon::Backpack;
    return art::Icon::Ammo;
}

// A goal row: child 0 the icon, child 1 the progress text, child 2 the completion tick that fills in.
pe::TemplateRef GoalRow() {
    return pe::MakeTemplate("GoalRow", [](pe::Object& row) {
        pe::Scene& s = row.scene();
        auto& back = row.AddComponent<pe::Image>();
        back.sprite = s.world().resources().Load<pe::Sprite>("Sprites/UI/Panel");
        back.type = pe::Image::Type::Sliced;
        back.color = kit::kPanel;
        back.raycastTarget = false;
        back.Place(Vec2(0, 1), Vec2(0), Vec2(kRowWidth, kRowHeight), Vec2(0, 1));
        auto& icon = s.Create("Icon", &row).AddComponent<pe::Image>();
        icon.raycastTarget = false;
        icon.Place(Vec2(0, 0.5f), Vec2(22, 0), Vec2(32), Vec2(0.5f));
        auto& progress = s.Create("Progress", &row).AddComponent<pe::Label>();
        progress.fontSize = 24;
        progress.color = kit::kText;
        progress.Place(Vec2(0, 0.5f), Vec2(50, 0), Vec2(180, kRowHeight), Vec2(0, 0.5f));
        auto& done = s.Create("Done", &row);
        done.AddComponent<flag>();
        auto& tick = done.AddComponent<pe::Image>();
        tick.sprite = IconSprite(s.world(), art::Icon::Check);
        tick.type = pe::Image::Type::Filled;
        tick.fillMethod = pe::FillMethod::Horizontal;
        tick.color = kit::kTitle;
        tick.raycastTarget = false;
        tick.SetFillAmount(0);
        tick.Place(Vec2(1, 0.5f), Vec2(-24, 0), Vec2(32), Vec2(0.5f));
    });
}

}  // namespace

void BuildMissionScene(pe::Scene& scene, int location) {
    const LocationLook& look = Location(location);
    pe::World& world = scene.world();
    // The tables first: the mission controller reads its mission when it is created.
    BuildLevelData(scene);
    // Positional one-shots (impacts, calls) are copies of the sound library's template.
    scene.Create("SoundPlayer").AddComponent<SoundPlayer>().CustomSource = CustomSourceTemplate();
    // The mixer follows the user's sound switch and volumes.
    scene.Create("VolumeControll").AddComponent<VolumeControll>();
    AddMusicPlayer(scene);
    AddStoredGraphics(scene, true);

    const hunt_kit::Ground ground = hunt_kit::BuildValley(scene, look, kValleyMetres);
    hunt_kit::AddWaypoints(scene, ground, 12, 62);
    const hunt_kit::Camp camp = hunt_kit::AddPlayerAndVehicle(scene, ground);
    dog_wiring::AddDog(scene, ground, camp);
    if (location > 0) AddWeather(scene, camp.player, look.fogDensity);  // Fern Valley stays clear

    pe::Object& respawns = scene.Create("Respawns");
    int i = 0;
    for (const pe::Vec3& at : hunt_kit::Spots(ground, kRespawnPoints, 42, 70, look.seed + 20)) {
        pe::Object& p = scene.Create("Respawn" + std::to_string(i++), &respawns);
        p.tag = "Respawn";
        // Facing the clearing, so the animals come into view walking.
        p.SetPose(at, pe::LookRotation(pe::Vec3(-at.x, 0, -at.z)));
    }
    pe::Object& animals = scene.Create("Animals");

    hunt_kit::Interface ui = hunt_kit::BuildInterface(scene, "mission_complete");
    camp.doors->hud.leftDoorHUD =
        ui.root->FindChild("UserWidget")->FindChild("Hud")->FindChild(names::kExitMarker);
    AddBackpack(scene, ui, camp);
    AddMissionInfo(scene, ui);

    pe::Object& gamePanel = scene.Create("GamePanel", ui.hud->parent());
    gamePanel.AddComponent<pe::Widget>().Stretch();
    auto& goals = scene.Create(names::kGoals, &gamePanel);
    goals.AddComponent<pe::Widget>().Place(Vec2(0, 1), Vec2(24, -24), Vec2(kRowWidth, 460), Vec2(0, 1));
    auto& goalList = goals.AddComponent<pe::CanvasGroup>();
    auto& stack = goals.AddComponent<kit::StackRows>();
    stack.rowHeight = kRowHeight;
    stack.spacing = 6;

    pe::Label& reward = hunt_kit::WinValueRow(scene, *ui.winPanel, names::kReward, "reward", 115);
    pe::Label& total = hunt_kit::WinValueRow(scene, *ui.winPanel, names::kTotalMoney, "gold", 65);

    for (int m = 0; m < 5; ++m)
        ui.screen->playerPref.push_back("stars_location" + std::to_string(location) + "_mission" +
                                        std::to_string(m));

    // Built last: it reads the mission and builds its rows when it is created.
    pe::Object& missionObject = scene.Create(names::kMission);
    auto& logic = missionObject.AddComponent<VnGameLogics>();
    logic.missionSpecimen = GoalRow();
    logic.missionSlot = &goals;
    for (int slot = 0; slot < kTaskSlots; ++slot)
        logic.missionSprite.push_back(IconSprite(world, SlotIcon(slot)));
    logic.spawnSlot = &animals;
    logic.timerWork.Label = ui.hud->FindChild(names::kTimeLabel)->GetComponent<pe::Label>();
    logic.timerWork.Label2 = ui.hud->FindChild(names::kTimeLabelRed)->GetComponent<pe::Label>();
    logic.parameters.Tmoney = {&reward};
    logic.parameters.TotalMoneyWin = &total;
    logic.panels.hud = ui.hud;
    logic.panels.gamePanel = &gamePanel;
    logic.panels.missionPanel = &goalList;
    hunt_kit::AddExitMarker(*camp.vehicle, *camp.doors->hud.leftDoorHUD, logic);
}

}  // namespace content
