// A location's rifle-hunt scene and the tutorial: the valley with its spawn markers, the clock, the
// harvest counter with the target's icon, the coin and experience pop-ups, the blood overlay, and the
// rifle-hunt controller that plays the current level record.
#include "content/art/icons.h"
#include "content/level/level_data.h"
#include "content/menus/menu_kit.h"
#include "content/menus/menu_scenes.h"
#include "content/menus/settings_panel.h"
#include "content/scenes/hunt_scenes.h"
#include "content/scenes/level_picture.h"
#include "content/scenes/tutorial_scene.h"
#include "content/scenes/weather_wiring.h"
#include "content/sounds/music_library.h"
#include "content/sounds/sound_library.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "game/audio/sound_player.h"
#include "game/audio/volume_controll.h"
#include "game/core/vn_game_setting.h"
#include "game/level/pointer.h"
#include "game/level/vn_rifle_level_logic.h"
#include "game/menus/n_game_menu.h"
#include "game/menus/vn_template_ui.h"

namespace content {
namespace {

namespace kit = content::menu_kit;
using pe::Vec2;

// A pop-up that rises from `from` when its tween is played.
pe::Label& PopUp(pe::Scene& scene, const char* name, pe::Object& parent, Vec2 from,
                 pe::TweenPosition*& tween) {
    // The label starts with empty text at `from`, which is also the tween's first position, so it
    // doesn't jump when the rise begins.
    pe::Label& label = kit::Text(scene, name, parent, from, Vec2(220, 44), "", 34);
    label.color = kit::kTitle;
    // The component is handed back through the reference parameter, since the return value is
    // already the label; the caller needs both for the controller.
    tween = &label.object().AddComponent<pe::TweenPosition>();
    tween->from = pe::Vec3(from, 0);
    // The rise is 80 units in one second: the coin label goes from (-160, 120) to (-160, 200).
    tween->to = pe::Vec3(from + Vec2(0, 80), 0);
    tween->duration = 1.0f;
    return label;
}

struct HuntLayout {
    float valleyMetres;
    int pointers;
    float innerRadius, outerRadius;
    int waypoints;
    bool tutorial = false;  // the tutorial's controller and animals instead of the rifle hunt's
    bool weather = false;   // clear or a blizzard, chosen at the start
};

hunt_kit::Interface BuildHunt(pe::Scene& scene, const LocationLook& look, const HuntLayout& layout) {
    BuildLevelData(scene);
    // Positional one-shots (impacts, calls) are copies of the sound library's template.
    scene.Create("SoundPlayer").AddComponent<SoundPlayer>().CustomSource = CustomSourceTemplate();
    // The mixer follows the user's sound switch and volumes.
    scene.Create("VolumeControll").AddComponent<VolumeControll>();
    AddMusicPlayer(scene);
    AddStoredGraphics(scene, true);

    const hunt_kit::Ground ground = hunt_kit::BuildValley(scene, look, layout.valleyMetres);
    hunt_kit::AddWaypoints(scene, ground, layout.waypoints, layout.outerRadius * 0.9f);
    const hunt_kit::Camp camp = hunt_kit::AddPlayerAndVehicle(scene, ground);
    // Fern Valley and the tutorial, where a player starts, stay clear.
    if (layout.weather) AddWeather(scene, camp.player, look.fogDensity);

    pe::Object& markers = scene.Create("Pointers");
    int i = 0;
    for (const pe::Vec3& at :
         hunt_kit::Spots(ground, layout.pointers, layout.innerRadius, layout.outerRadius, look.seed + 30)) {
        pe::Object& p = scene.Create("Pointer" + std::to_string(i++), &markers);
        p.SetPose(at, pe::LookRotation(pe::Vec3(-at.x, 0, -at.z)));
        p.AddComponent<Pointer>().spawn = true;
    }

    hunt_kit::Interface ui = hunt_kit::BuildInterface(scene, "hunt_complete");
    pe::Object& user = *ui.hud->parent();
    // The time-over label is shown by the hunt's own result screen the moment the clock reads 00:00; the
    // menu's loss screen must not hide it again.
    ui.menu->noTimeLabel = nullptr;
    level_picture::AddLevelPicture(scene, *ui.menu->pausePanel, level_picture::kPicturedLevels);

    pe::Object& gamePanel = scene.Create("GamePanel", &user);
    gamePanel.AddComponent<pe::Widget>().Stretch();
    auto& icon = scene.Create("TargetIcon", &gamePanel).AddComponent<pe::Image>();
    icon.raycastTarget = false;
    icon.Place(Vec2(0, 1), Vec2(52, -52), Vec2(56), Vec2(0.5f));
    pe::Label& harvested = kit::Text(scene, names::kHarvested, gamePanel, Vec2(0), Vec2(160, 48), "0/0", 36);
    harvested.Place(Vec2(0, 1), Vec2(92, -52), Vec2(160, 48), Vec2(0, 0.5f));

    pe::TweenPosition *coinTween = nullptr, *expTween = nullptr;
    pe::Label& coins = PopUp(scene, "CoinLabel", gamePanel, Vec2(-160, 120), coinTween);
    pe::Label& exp = PopUp(scene, "ExpLabel", gamePanel, Vec2(160, 120), expTween);

    // Dims the world behind the end screens.
    pe::Image& dim = kit::Backdrop(scene, "WinLossBack", *ui.root->FindChild("TemplateWidget"),
                                   pe::Color(0.04f, 0.06f, 0.04f, 0));
    dim.raycastTarget = false;
    dim.drawOrder = -1;

    if (layout.tutorial) {
        BuildTutorialController(scene, ui, {gamePanel, coins, *coinTween, exp, *expTween, dim});
        return ui;
    }
    auto& rifle = scene.Create(names::kRifleHunt).AddComponent<VnRifleLevelLogic>();
    rifle.widgets.timeLabel = ui.hud->FindChild(names::kTimeLabel)->GetComponent<pe::Label>();
    rifle.widgets.animalsProductionLabel = &harvested;
    rifle.widgets.animalSprite = &icon;
    rifle.widgets.blood = user.FindChild(names::kBlood)->GetComponent<pe::Image>();
    rifle.widgets.winLossBack = &dim;
    rifle.fullAlpha = pe::Color(0.04f, 0.06f, 0.04f, 0.75f);
    rifle.coin.CoinLabel = &coins;
    rifle.coin.CoinsAnim = coinTween;
    rifle.experience.ExpLabel = &exp;
    rifle.experience.ExperienceAnim = expTween;
    rifle.GamePanel = &gamePanel;
    rifle.InvokeTimeWin = 2;
    return ui;
}

}  // namespace

void BuildRifleHuntScene(pe::Scene& scene, int location) {
    const LocationLook& look = Location(location);
    BuildHunt(scene, look,
              {.valleyMetres = 220,
               .pointers = look.huntPointers,
               .innerRadius = 38,
               .outerRadius = 80,
               .waypoints = 14,
               .weather = location > 0});
    // The rifle hunts are chosen in their shop, and their way out leads back there. Their levels follow
    // one another through the level list, each in its location, and have no briefing.
    for (pe::Object* o : scene.Objects()) {
        if (auto* screen = o->GetComponent<VnTemplateUI>()) {
            screen->menuScene = kStoreScene;
            screen->rifleHunt = true;
            if (pe::Object* flag = screen->needMoreStarsFlag.Get()) {
                pe::Label& needs = kit::Text(scene, "NeedLocation", *flag->parent(), Vec2(0, -98),
                                             Vec2(520, 34), "[next_level_needs_location]", 22, true);
                needs.color = kit::kTitle;
                needs.object().SetActive(false);
                screen->needLocationFlag = &needs.object();
            }
        }
        if (auto* menu = o->GetComponent<NGameMenu>()) menu->menuScene = kStoreScene;
    }
}

void BuildTutorialScene(pe::Scene& scene) {
    // The tutorial plays its own level record whatever was chosen before.
    if (VnGameSetting::ThisLevel() != kTutorialLevel) VnGameSetting::SetThisLevel(kTutorialLevel);
    static constexpr LocationLook kTutorialLook{"Tutorial", 41, 8, 40, 20, 16, 30, 0, 0.004f};
    BuildHunt(scene, kTutorialLook,
              {.valleyMetres = 140,
               .pointers = 4,
               .innerRadius = 26,
               .outerRadius = 40,
               .waypoints = 8,
               .tutorial = true});
}

}  // namespace content
