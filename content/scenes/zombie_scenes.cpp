// The survival scene: a foggy clearing by the truck where zombies keep coming out of the woods around the
// player and a few workers go about their rounds. The interface shows the health bar, the time left or
// the kill count, the strike arrow and the first wave's call; the survival controller plays the rules of
// the level chosen on the mission panel.
#include "content/scenes/zombie_scenes.h"

#include "content/animals/zombie_templates.h"
#include "content/art/icons.h"
#include "content/level/level_data.h"
#include "content/menus/menu_kit.h"
#include "content/scenes/hunt_scenes.h"
#include "content/scenes/survival_bonuses.h"
#include "content/sounds/sound_library.h"
#include "content/sounds/zombie_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"
#include "game/animals/death_controll.h"
#include "game/animals/spline_move.h"
#include "game/animals/strike_arrow.h"
#include "game/animals/vn_damage_controll.h"
#include "game/audio/sound_player.h"
#include "game/audio/volume_controll.h"
#include "game/level/vn_game_logic.h"
#include "game/localization/localize_ui_text.h"
#include "game/menus/n_game_menu.h"
#include "game/menus/vn_template_ui.h"

namespace content {

namespace {

namespace kit = content::menu_kit;
using pe::Vec2;
using pe::Vec3;

// Its seed also feeds the three scatterings further down, with 7, 9 and 11 added, so that spawn
// points, worker points and workers don't share one random sequence.
constexpr LocationLook kDeadWoods{"Dead Woods", 53, 10, 90, 60, 30, 50, 0, 0.011f};
constexpr float kValleyMetres = 180;
constexpr int kSpawnPoints = 18;
constexpr int kWorkerPoints = 6;
constexpr int kWorkers = 3;

std::shared_ptr<const pe::Sprite> Sprite(pe::World& world, const std::string& name) {
    return world.resources().Load<pe::Sprite>("Sprites/UI/" + name);
}

// The last Place argument is the pivot, so the offset sets the picture's centre. An empty sprite
// name leaves the image without a sprite, for a plain colour fill or an icon chosen later.
// Raycasts are off so that a decoration can't take a touch meant for a control.
pe::Image& Picture(pe::Scene& scene, const std::string& name, pe::Object& parent, const std::string& sprite,
                   Vec2 anchor, Vec2 offset, Vec2 size) {
    auto& image = scene.Create(name, &parent).AddComponent<pe::Image>();
    if (!sprite.empty()) image.sprite = Sprite(scene.world(), sprite);
    image.raycastTarget = false;
    image.Place(anchor, offset, size, Vec2(0.5f));
    return image;
}

// The health bar under the heart in the top left; the bar's colour runs from red to green.
VnDamageControll& HealthBar(pe::Scene& scene, pe::Object& hud, pe::Object& user) {
    pe::Object& holder = scene.Create("Health", &hud);
    holder.AddComponent<pe::Widget>().Place(Vec2(0, 1), Vec2(40, -40), Vec2(300, 40), Vec2(0, 1));
    Picture(scene, "HealthIcon", holder, art::IconName(art::Icon::Heart), Vec2(0, 0.5f), Vec2(20, 0),
            Vec2(36));
    pe::Image& back =
        Picture(scene, "HealthBar", holder, "Panel", Vec2(0, 0.5f), Vec2(160, 0), Vec2(230, 20));
    back.color = pe::Color(0.1f, 0.1f, 0.1f, 0.7f);
    pe::Image& fill = Picture(scene, "Fill", back.object(), "", Vec2(0), Vec2(0), Vec2(230, 20));
    // Stretch replaces the placement Picture has just given, so the fill follows the bar's
    // rectangle; the slider then drives it as its fillRect.
    fill.Stretch();
    auto& bar = back.object().AddComponent<pe::Slider>();
    bar.fillRect = &fill;
    bar.interactable = false;
    // The bar starts full, and no change handler hears about it.
    bar.SetValueWithoutNotify(1);

    // The flash hangs from the user object instead of the game panel, so it is outside the
    // CanvasGroup that the controller gets for that panel. It starts at alpha 0; the red's own
    // 0.45 keeps the view visible through it even when the group is fully opaque.
    pe::Object& flashObject = scene.Create("DamageFlash", &user);
    auto& flash = flashObject.AddComponent<pe::CanvasGroup>();
    flash.alpha = 0;
    flash.blocksRaycasts = false;
    kit::Backdrop(scene, "Red", flashObject, pe::Color(0.7f, 0, 0, 0.45f)).raycastTarget = false;

    auto& health = holder.AddComponent<VnDamageControll>();
    health.healthBar = &bar;
    health.healthBarForeground = &fill;
    health.damage = &flash;
    // Colour keys pair a colour with a share of health: red at 0, amber at 0.5, green at 1. The
    // second list keeps alpha at 1 from end to end.
    health.healthBarGradient.SetKeys(
        {{Vec3(0.85f, 0.1f, 0.1f), 0.0f}, {Vec3(0.95f, 0.75f, 0.1f), 0.5f}, {Vec3(0.2f, 0.8f, 0.25f), 1.0f}},
        {{1, 0}, {1, 1}});
    auto& source = holder.AddComponent<pe::AudioSource>();
    source.playOnAwake = false;
    source.outputGroup = "sound";
    health.audio.source = &source;
    // Only the first hurt clip is used; with an empty list the damage sound stays unset.
    auto hurt = ZombieSounds(scene.world().resources(), "Hurt");
    if (!hurt.empty()) health.audio.damage = hurt.front();
    return health;
}

// An arrow round the middle of the view that turns towards a landed strike.
void StrikeArrow(pe::Scene& scene, pe::Object& hud, pe::Object* player) {
    pe::Object& pointer = scene.Create("StrikeArrow", &hud);
    pointer.AddComponent<pe::Widget>().Place(Vec2(0.5f), Vec2(0), Vec2(220), Vec2(0.5f));
    auto& group = pointer.AddComponent<pe::CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    // The arrow sits 96 units above its parent's centre, so turning the parent carries it round a
    // circle of that radius while it keeps pointing outwards.
    pe::Image& arrow = Picture(scene, "Arrow", pointer, art::IconName(art::Icon::OffscreenArrow), Vec2(0.5f),
                               Vec2(0, 96), Vec2(48));
    arrow.color = pe::Color(0.95f, 0.15f, 0.1f, 1);
    auto& strike = pointer.AddComponent<ZombieStrikeArrow>();
    strike.pointer = &pointer;
    strike.group = &group;
    strike.player = player;
}

}  // namespace

void BuildZombieScene(pe::Scene& scene) {
    pe::World& world = scene.world();
    // RegisterZombieScenes makes this call too; repeating it here means the prefab loads below
    // also work when the scene is built without it, so the call has to bear being made twice.
    RegisterZombieTemplates(world);
    // The tables first: the survival controller reads its level's rules when it is created.
    BuildLevelData(scene);
    scene.Create("SoundPlayer").AddComponent<SoundPlayer>().CustomSource = CustomSourceTemplate();
    scene.Create("VolumeControll").AddComponent<VolumeControll>();

    const hunt_kit::Ground ground = hunt_kit::BuildValley(scene, kDeadWoods, kValleyMetres);
    const hunt_kit::Camp camp = hunt_kit::AddPlayerAndVehicle(scene, ground);

    pe::Object& spawns = scene.Create("ZombieSpawns");
    std::vector<pe::Ref<pe::Object>> spawnPoints;
    int i = 0;
    for (const Vec3& at : hunt_kit::Spots(ground, kSpawnPoints, 26, 62, kDeadWoods.seed + 7)) {
        pe::Object& p = scene.Create("ZombieSpawn" + std::to_string(i++), &spawns);
        // Each spawn point faces the middle of the clearing with a level gaze: a point at x 30, z
        // 40 looks along (-30, 0, -40), whatever its height.
        p.SetPose(at, pe::LookRotation(Vec3(-at.x, 0, -at.z)));
        spawnPoints.emplace_back(&p);
    }
    // Starts empty; the controller receives it below as the parent for the enemies.
    pe::Object& zombies = scene.Create("Zombies");

    // The workers' rounds: points between the truck and the trees.
    pe::Object& rounds = scene.Create("WorkerRounds");
    i = 0;
    for (const Vec3& at : hunt_kit::Spots(ground, kWorkerPoints, 10, 22, kDeadWoods.seed + 9)) {
        pe::Object& p = scene.Create("WorkerPoint" + std::to_string(i++), &rounds);
        // No pointer to these points is handed on here, so the tag is what marks them out for a
        // lookup. Renaming it must be matched wherever it is searched for.
        p.tag = "WorkerPoints";
        p.SetPosition(at);
    }
    // Without the worker template the scene is still built, just with no workers.
    if (auto worker = world.resources().Load<pe::Template>(kWorkerPrefab)) {
        i = 0;
        // Swapping x and z and negating one gives a direction at right angles to the line from the
        // origin: a worker at x 12, z 5 looks along (5, 0, -12), across the clearing and not at
        // the truck.
        for (const Vec3& at : hunt_kit::Spots(ground, kWorkers, 12, 18, kDeadWoods.seed + 11))
            scene.Instantiate(*worker, at, pe::LookRotation(Vec3(at.z, 0, -at.x))).name =
                "Worker" + std::to_string(i++);
    }

    // The supply crate by the truck (the level's pick-ups stand here), with the arc that shows the way.
    pe::Object& crate = scene.Create("SupplyCrate");
    crate.SetPosition(ground.At(-7, 4));
    auto& arc = scene.Create("SupplyArc").AddComponent<SplineMove>();
    arc.object().SetPosition(ground.At(0, 0) + Vec3(0, 1, 0));
    arc.start = camp.player;
    arc.target = &crate;
    arc.sphereTemplate = world.resources().Load<pe::Template>(kArcMarkerPrefab);
    arc.SpheresCount = 20;

    hunt_kit::Interface ui = hunt_kit::BuildInterface(scene, "zombie_survived");
    if (pe::Object* title = ui.winPanel->FindChild("Title")) title->AddComponent<LocalizeUIText>();
    // The HUD's parent holds both the HUD and the new game panel as siblings. What goes on the
    // game panel (health bar, strike arrow, callout, wave call) belongs to gameGroup; the mode
    // icon and the kill count go on the HUD and stay outside it.
    pe::Object& user = *ui.hud->parent();
    pe::Object& gamePanel = scene.Create("GamePanel", &user);
    gamePanel.AddComponent<pe::Widget>().Stretch();
    auto& gameGroup = gamePanel.AddComponent<pe::CanvasGroup>();
    gameGroup.blocksRaycasts = false;
    VnDamageControll& health = HealthBar(scene, gamePanel, user);
    StrikeArrow(scene, gamePanel, camp.player);

    // No sprite yet: the controller gets this image together with the icons to choose from.
    pe::Image& modeIcon = Picture(scene, "ModeIcon", *ui.hud, "", Vec2(0.5f, 1), Vec2(-130, -36), Vec2(40));
    pe::Label& kills = kit::Text(scene, "KillCount", *ui.hud, Vec2(0), Vec2(120, 40), "0", 32);
    // Moves the label from its first placement to the top edge, 150 to the right of the middle,
    // opposite the mode icon at 130 to the left.
    kills.Place(Vec2(0.5f, 1), Vec2(150, -36), Vec2(120, 40));
    // The crosshair is a child of the label, so it moves and hides with the count.
    Picture(scene, "KillIcon", kills.object(), art::IconName(art::Icon::Crosshair), Vec2(0, 0.5f),
            Vec2(-8, 0), Vec2(32));
    pe::Label& callout = kit::Text(scene, "Callout", gamePanel, Vec2(0, 120), Vec2(400, 90), "", 72);
    callout.color = pe::Color(1, 0.85f, 0.3f, 1);
    callout.object().SetActive(false);
    pe::Label& wave = kit::Text(scene, "FirstWave", gamePanel, Vec2(0, 200), Vec2(900, 60),
                                "[zombie_first_wave]", 44, true);
    wave.color = pe::Color(0.95f, 0.3f, 0.2f, 1);
    wave.object().SetActive(false);

    pe::Label& winText = kit::Text(scene, "WinText", *ui.winPanel, Vec2(0, 40), Vec2(460, 48), "", 36);
    winText.color = kit::kTitle;
    pe::Label& winMoney = kit::Text(scene, "WinMoney", *ui.winPanel, Vec2(0, -16), Vec2(460, 48), "0", 34);
    // The loss panel says what the player reached and that a loss pays nothing.
    pe::Object& lossPanel = *ui.menu->lossLabel;
    // The panel comes from the shared hunt interface; its title is reworded for this scene, and a
    // panel without that title is left as it is.
    if (auto* title = lossPanel.FindChild(names::kLossLabel))
        title->GetComponent<pe::Label>()->text = "[zombie_overrun]";
    pe::Label& lossText = kit::Text(scene, "LossText", lossPanel, Vec2(0, -5), Vec2(540, 36), "", 30);
    kit::Text(scene, "NoReward", lossPanel, Vec2(0, -42), Vec2(540, 28), "[zombie_no_reward]", 22, true);

    // The fields below are filled in after AddComponent has returned, so whatever the component
    // does on being added can't rely on them.
    auto& logic = scene.Create(names::kSurvival).AddComponent<VnGameLogic>();
    logic.player = camp.player;
    if (camp.player) {
        // The tag alone is not enough: the viewer must be a camera that hangs under an object with
        // a death controller, which rules out a free-standing one. The search doesn't stop at a
        // hit, so with several matches the last one stays.
        for (pe::Object* o : scene.Objects())
            if (o->tag == "MainCamera" && o->parent() && o->GetComponentInParent<VnDeathControll>(true))
                logic.viewer = o;
        logic.death = camp.player->GetComponent<VnDeathControll>();
    }
    logic.enemyParent = &zombies;
    logic.spawnLogic.points = spawnPoints;
    logic.spawnLogic.objects = {world.resources().Load<pe::Template>(kZombiePrefab)};
    logic.spawnLogic.MaxEnemy = 10;
    logic.spawnLogic.timeSpawn = 4;
    // Both limits are squares, 400 and 4900, and belong with squared distances: a point 30 away
    // counts as 900 and lies between them, one 10 away counts as 100 and is too near. Keep the
    // squares when changing the range.
    logic.spawnLogic.MinSpawnDistance = 20 * 20;
    logic.spawnLogic.MaxSpawnDistance = 70 * 70;
    // The clock's levels show a star beside the time, the kill counts a crosshair, the waves a heart.
    logic.iconLevel.iconLevel = {Sprite(world, art::IconName(art::Icon::Star)),
                                 Sprite(world, art::IconName(art::Icon::Crosshair)),
                                 Sprite(world, art::IconName(art::Icon::Heart))};
    logic.iconLevel.icon = {&modeIcon};
    // The label is built by the hunt interface and found by name; the result is used directly, so
    // the HUD must contain it under this name.
    logic.timerWork.Label = ui.hud->FindChild(names::kTimeLabel)->GetComponent<pe::Label>();
    logic.compliteText = &callout;
    logic.killLabel = &kills;
    logic.WinText = &winText;
    logic.WinTexyMoney = &winMoney;
    logic.LossText = &lossText;
    logic.gamePanels = {&gameGroup};
    logic.firstWaveAnnouncement = &wave.object();
    // The bonuses take the player by reference, so they are left out when the camp has none.
    if (camp.player) AddSurvivalBonuses(scene, ground, crate, *camp.player, health);
}

void RegisterZombieScenes(pe::World& world) {
    // The Panel sprite stands for the whole art set: if it exists, the art is taken as registered
    // and not added again.
    if (!world.resources().Exists("Sprites/UI/Panel")) art::RegisterArtResources(world.resources());
    RegisterZombieTemplates(world);
    // The check keeps a second call from listing the scene twice. Only the builder function is
    // handed over here; the scene itself is not built.
    if (!world.CanLoad(kZombieScene)) world.AddToBuildList(kZombieScene, BuildZombieScene);
}

}  // namespace content
